<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Groundloom

Groundloom creates and edits the sceneries of two flight simulators. A scenery is a folder: the object map obj.bmp, the texture map texture.bmp, and the tile files (p001.def …) and texture swatches (txt001.bmp …) around them.

The tool shows each scenery in one window, whose parts work together:
(1) the object map&apos;s view, used to edit the obj.bmp file and to place custom tiles on it;
(2) the texture map&apos;s view, used to edit the texture.bmp file, which assigns the scenery&apos;s custom textures to its cells;
(3) the docks around them: the palette, the overview, tile usage, the tile editor (used to create and edit tile files and to show the objects they specify) and the 3D view.
Loading obj.bmp or texture.bmp loads the other map of the scenery too (File &gt; Open Scenery… takes the folder). A tile saved in the tile editor shows at once in the palette and on the map; a double click on a palette button opens its tile there. A right click on a palette button tells how many cells use it and offers to highlight or replace them. A file changed or removed by another program is loaded again when the window holds no unsaved work; otherwise a bar above the map says so and offers what to do.

Using the mouse:
tiles are moved by drag and drop from the column on the right to the main work area, or painted with the tools of the Tools menu;
pressing the left button and moving pans the picture (with the Pan tool; the middle button, or Space and the left button, pan with any tool);
pressing the right button and moving zooms it in or out, as the wheel does.
</source>
        <translation>Über Groundloom

Groundloom erstellt und bearbeitet die Szenerien zweier Flugsimulatoren. Eine Szenerie ist ein Ordner: die Objektkarte obj.bmp, die Texturkarte texture.bmp und um sie herum die Kacheldateien (p001.def …) und Texturbilder (txt001.bmp …).

Das Programm zeigt jede Szenerie in einem Fenster, dessen Teile zusammenarbeiten:
(1) der Ansicht der Objektkarte, in der die Datei obj.bmp bearbeitet wird und eigene Kacheln auf sie gesetzt werden;
(2) der Ansicht der Texturkarte, in der die Datei texture.bmp bearbeitet wird, die den Zellen der Szenerie ihre eigenen Texturen zuweist;
(3) den Docks um sie herum: der Palette, der Übersicht, der Kachelnutzung, dem Kacheleditor (in dem Kacheldateien erstellt und bearbeitet werden und die Objekte zu sehen sind, die sie beschreiben) und der 3D-Ansicht.
Wer obj.bmp oder texture.bmp lädt, lädt auch die andere Karte der Szenerie (Datei &gt; Szenerie öffnen… nimmt den Ordner). Eine im Kacheleditor gespeicherte Kachel erscheint sofort in der Palette und auf der Karte; ein Doppelklick auf eine Palettenschaltfläche öffnet ihre Kachel dort. Ein Rechtsklick auf eine Palettenschaltfläche sagt, wie viele Zellen sie verwenden, und bietet an, sie hervorzuheben oder zu ersetzen. Eine Datei, die ein anderes Programm geändert oder entfernt hat, wird neu geladen, wenn das Fenster keine ungespeicherte Arbeit enthält; andernfalls meldet es eine Leiste über der Karte und bietet an, was zu tun ist.

Mit der Maus:
Kacheln werden per Ziehen und Ablegen aus der Spalte rechts auf die Arbeitsfläche gebracht oder mit den Werkzeugen des Menüs Werkzeuge gemalt;
Ziehen mit gedrückter linker Taste verschiebt das Bild (mit dem Werkzeug Verschieben; die mittlere Taste oder Leertaste und linke Taste verschieben mit jedem Werkzeug);
Ziehen mit gedrückter rechter Taste zoomt hinein oder heraus, wie das Mausrad.
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026-2027 Groundloom developers

Groundloom is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).

Groundloom is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details. You should have received a copy of the GNU General Public License along with Groundloom. If not, see &lt;https://www.gnu.org/licenses/&gt;.
</source>
        <translation>Copyright © 2026-2027 die Entwickler von Groundloom

Groundloom ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later).

Groundloom wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTFÄHIGKEIT oder EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten stehen in der GNU General Public License. Sie sollten eine Kopie der GNU General Public License zusammen mit Groundloom erhalten haben. Wenn nicht, siehe &lt;https://www.gnu.org/licenses/&gt;.
</translation>
    </message>
    <message>
        <source> (running with %1)</source>
        <translation> (läuft mit %1)</translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation>Gebaut auf %1.</translation>
    </message>
    <message>
        <source>About Groundloom</source>
        <translation>Über Groundloom</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>not a file (it changed while it was opened)</source>
        <translation>keine Datei (sie wurde beim Öffnen ausgetauscht)</translation>
    </message>
    <message>
        <source>not a file (%1)</source>
        <translation>keine Datei (%1)</translation>
    </message>
    <message>
        <source>a system file</source>
        <translation>eine Systemdatei</translation>
    </message>
    <message>
        <source>file too large (%1 bytes; at most %2 bytes are read)</source>
        <translation>Datei zu groß (%1 Bytes; höchstens %2 Bytes werden gelesen)</translation>
    </message>
    <message>
        <source>file too large (more than %1 bytes)</source>
        <translation>Datei zu groß (mehr als %1 Bytes)</translation>
    </message>
    <message>
        <source>its owner could not be kept (only an administrator may give a file to another user): it was %1 and is now %2</source>
        <translation>ihr Eigentümer konnte nicht erhalten bleiben (nur ein Administrator darf eine Datei einem anderen Benutzer geben): er war %1 und ist jetzt %2</translation>
    </message>
    <message>
        <source>its group could not be kept (only a member of a group may give a file to it): it was %1 and is now %2</source>
        <translation>ihre Gruppe konnte nicht erhalten bleiben (nur ein Mitglied einer Gruppe darf ihr eine Datei geben): sie war %1 und ist jetzt %2</translation>
    </message>
    <message>
        <source>%1 was saved, but %2</source>
        <translation>%1 wurde gespeichert, aber %2</translation>
    </message>
    <message>
        <source>the file is read-only (no one may write to it); it was not replaced</source>
        <translation>die Datei ist schreibgeschützt (niemand darf in sie schreiben); sie wurde nicht ersetzt</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation>kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s mode (%1)</source>
        <translation>die Zugriffsrechte der Datei können nicht erhalten bleiben (%1)</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>eine Verknüpfung auf einen Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a link to a FIFO</source>
        <translation>eine Verknüpfung auf eine FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>eine Gerätedatei</translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation>eine Verknüpfung auf eine Gerätedatei</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>eine Verknüpfung auf einen Socket</translation>
    </message>
    <message>
        <source>a link to a system file</source>
        <translation>eine Verknüpfung auf eine Systemdatei</translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation>kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>name is not valid UTF-8: cannot be opened</source>
        <translation>der Name ist kein gültiges UTF-8: die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the name of a folder on its path is not valid UTF-8: cannot be opened</source>
        <translation>der Name eines Ordners auf ihrem Pfad ist kein gültiges UTF-8: die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>a broken link</source>
        <translation>eine defekte Verknüpfung</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>%1: %2: nothing written</source>
        <translation>%1: %2: nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is not a file: nothing written</source>
        <translation>%1 ist keine Datei: nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is %2, not a file: nothing written</source>
        <translation>%1 ist %2, keine Datei: nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: cannot be drawn</source>
        <translation>%1: kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kein solcher Ordner</translation>
    </message>
</context>
<context>
    <name>ConflictsDock</name>
    <message>
        <source>%1,%2 to %3,%4</source>
        <translation>%1,%2 bis %3,%4</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Ours</source>
        <translation>Unsere</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Ihre</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Übernommen</translation>
    </message>
    <message>
        <source>This region:</source>
        <translation>Dieser Bereich:</translation>
    </message>
    <message>
        <source>All regions:</source>
        <translation>Alle Bereiche:</translation>
    </message>
    <message>
        <source>%1 for all regions</source>
        <translation>%1 für alle Bereiche</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Zellen auswählen</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>%1 of %2 regions open (%3)</source>
        <translation>%1 von %2 Bereichen offen (%3)</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>another window</source>
        <translation>einem anderen Fenster</translation>
    </message>
</context>
<context>
    <name>GeoActions</name>
    <message>
        <source>Import Geodata…</source>
        <translation>Geodaten importieren…</translation>
    </message>
    <message>
        <source>Brings ground, roads, woods and buildings from OpenStreetMap or GIS data into the scenery</source>
        <translation>Bringt Boden, Straßen, Wälder und Gebäude aus OpenStreetMap- oder GIS-Daten in die Szenerie</translation>
    </message>
    <message>
        <source>Georeference…</source>
        <translation>Georeferenz…</translation>
    </message>
    <message>
        <source>Ties the scenery to the Earth: its coordinate system, corner and cell size</source>
        <translation>Verortet die Szenerie auf der Erde: ihr Koordinatensystem, ihre Ecke und ihre Zellgröße</translation>
    </message>
    <message>
        <source>The scenery&apos;s place on the Earth cannot be shown: %1. File &gt; Georeference… sets it anew.</source>
        <translation>Der Ort der Szenerie auf der Erde kann nicht angezeigt werden: %1. Datei &gt; Georeferenz… legt ihn neu fest.</translation>
    </message>
    <message>
        <source>Import geodata into a scenery folder</source>
        <translation>Geodaten in einen Szenerie-Ordner importieren</translation>
    </message>
    <message>
        <source>The scenery is tied to the Earth: its georeference is written beside the maps</source>
        <translation>Die Szenerie ist auf der Erde verortet: ihre Georeferenz liegt neben den Karten</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>%1 cells of %2 changed</source>
        <translation>%1 Zellen von %2 geändert</translation>
    </message>
    <message>
        <source>, %1 changed by hand kept</source>
        <translation>, %1 von Hand geänderte behalten</translation>
    </message>
    <message>
        <source>, %1 changed by both selected for review</source>
        <translation>, %1 von beiden geänderte zum Durchsehen ausgewählt</translation>
    </message>
    <message>
        <source>Imported as one step (%1): Undo takes it back, Save keeps it</source>
        <translation>Als ein Schritt importiert (%1): Rückgängig nimmt ihn zurück, Speichern behält ihn</translation>
    </message>
    <message>
        <source>Imported (%1): the maps are written</source>
        <translation>Importiert (%1): die Karten sind geschrieben</translation>
    </message>
</context>
<context>
    <name>GeoModule</name>
    <message>
        <source>Geodata cannot be used: %1.</source>
        <translation>Geodaten lassen sich nicht verwenden: %1.</translation>
    </message>
</context>
<context>
    <name>GeoText</name>
    <message>
        <source>vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>land cover</source>
        <translation>Landbedeckung</translation>
    </message>
    <message>
        <source>photo</source>
        <translation>Luftbild</translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kein solcher Ordner</translation>
    </message>
    <message>
        <source>no data file given</source>
        <translation>keine Datendatei angegeben</translation>
    </message>
    <message>
        <source>%1 and %2 are not of one size (%3 and %4 cells a side)</source>
        <translation>%1 und %2 sind nicht gleich groß (%3 und %4 Zellen je Seite)</translation>
    </message>
    <message>
        <source>the scenery&apos;s maps are %1 cells a side: a side is only given for new maps</source>
        <translation>die Karten der Szenerie haben %1 Zellen je Seite: eine Seitenlänge gibt es nur für neue Karten</translation>
    </message>
    <message>
        <source> (remove it to import anew)</source>
        <translation> (entfernen, um neu zu importieren)</translation>
    </message>
    <message>
        <source>%1 records an import into maps that are gone: this import starts anew</source>
        <translation>%1 hält einen Import in Karten fest, die nicht mehr da sind: dieser Import beginnt neu</translation>
    </message>
    <message>
        <source>%1: recorded for maps of %2 cells a side, but they are of %3 (remove it to import anew)</source>
        <translation>%1: festgehalten für Karten mit %2 Zellen je Seite, aber sie haben %3 (entfernen, um neu zu importieren)</translation>
    </message>
    <message>
        <source>the data has no extent to place the scenery on: give the bounds</source>
        <translation>die Daten haben keine Ausdehnung, über der die Szenerie liegen könnte: die Grenzen angeben</translation>
    </message>
    <message>
        <source>the scenery is tied to the Earth already: its side and cell size stay as they are</source>
        <translation>die Szenerie ist schon auf der Erde verortet: ihre Seitenlänge und Zellgröße bleiben, wie sie sind</translation>
    </message>
    <message>
        <source>the bounds lie outside the scenery</source>
        <translation>die Grenzen liegen außerhalb der Szenerie</translation>
    </message>
    <message>
        <source>%1 to %2° E, %3 to %4° N</source>
        <translation>%1 bis %2° O, %3 bis %4° N</translation>
    </message>
    <message>
        <source>%1: holds no data</source>
        <translation>%1: enthält keine Daten</translation>
    </message>
    <message>
        <source>%1: all its data lies outside the bounds (%2; the scenery&apos;s area is %3)</source>
        <translation>%1: alle ihre Daten liegen außerhalb der Grenzen (%2; das Gebiet der Szenerie ist %3)</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>%1: nothing in it matches the mapping</source>
        <translation>%1: nichts darin passt zur Zuordnung</translation>
    </message>
    <message>
        <source>Composing the ground</source>
        <translation>Der Boden wird zusammengesetzt</translation>
    </message>
    <message>
        <source>%1: the mapping gives a photo no swatch: left out</source>
        <translation>%1: die Zuordnung gibt einem Luftbild kein Texturbild: ausgelassen</translation>
    </message>
    <message>
        <source>%1: the import&apos;s cells do not fit the map</source>
        <translation>%1: die Zellen des Imports passen nicht zur Karte</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>a mapping</source>
        <translation>eine Zuordnung</translation>
    </message>
    <message>
        <source>%1 appeared since the import began: nothing written</source>
        <translation>%1 ist seit Beginn des Imports erschienen: nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 holds conflicts still to review: review them in the editor (or remove it) before importing again; nothing written</source>
        <translation>%1 enthält noch durchzusehende Konflikte: sehen Sie sie im Editor durch (oder entfernen Sie die Datei), bevor Sie erneut importieren; nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 changed on disk since the import read it: nothing written</source>
        <translation>%1 wurde auf der Festplatte geändert, seit der Import sie gelesen hat: nichts geschrieben</translation>
    </message>
    <message>
        <source>its coordinate system is not one PROJ knows (%1)</source>
        <translation>ihr Koordinatensystem kennt PROJ nicht (%1)</translation>
    </message>
    <message>
        <source>it has no coordinate system</source>
        <translation>sie hat kein Koordinatensystem</translation>
    </message>
    <message>
        <source>no way to longitude and latitude</source>
        <translation>kein Weg zu Länge und Breite</translation>
    </message>
    <message>
        <source>%1: too large to import (%2; at most %3)</source>
        <translation>%1: zu groß zum Importieren (%2; höchstens %3)</translation>
    </message>
    <message>
        <source>%1: GDAL cannot read it (%2)</source>
        <translation>%1: GDAL kann sie nicht lesen (%2)</translation>
    </message>
    <message>
        <source>no driver knows the format</source>
        <translation>kein Treiber kennt das Format</translation>
    </message>
    <message>
        <source>%1: its coordinate system is not one PROJ knows (%2)</source>
        <translation>%1: ihr Koordinatensystem kennt PROJ nicht (%2)</translation>
    </message>
    <message>
        <source>%1: layer %2: %3</source>
        <translation>%1: Ebene %2: %3</translation>
    </message>
    <message>
        <source>%1: it is not placed on the Earth (no geotransform)</source>
        <translation>%1: sie ist nicht auf der Erde verortet (keine Geotransformation)</translation>
    </message>
    <message>
        <source>%1: holds no layer and no raster</source>
        <translation>%1: enthält keine Ebene und kein Raster</translation>
    </message>
    <message>
        <source>%1: GDAL cannot read it through (%2)</source>
        <translation>%1: GDAL kann sie nicht ganz lesen (%2)</translation>
    </message>
    <message>
        <source>%1: its extent cannot be put into other coordinates (%2)</source>
        <translation>%1: ihre Ausdehnung lässt sich nicht in andere Koordinaten umrechnen (%2)</translation>
    </message>
    <message>
        <source>no coordinate system given</source>
        <translation>kein Koordinatensystem angegeben</translation>
    </message>
    <message>
        <source>the coordinate system &quot;%1&quot; is not one PROJ knows (%2)</source>
        <translation>das Koordinatensystem „%1“ kennt PROJ nicht (%2)</translation>
    </message>
    <message>
        <source>not understood</source>
        <translation>nicht verstanden</translation>
    </message>
    <message>
        <source>the coordinate system %1 is not projected: a scenery&apos;s cells are measured in metres</source>
        <translation>das Koordinatensystem %1 ist nicht projiziert: die Zellen einer Szenerie werden in Metern gemessen</translation>
    </message>
    <message>
        <source>the coordinate system %1 measures in %2, not metres</source>
        <translation>das Koordinatensystem %1 misst in %2, nicht in Metern</translation>
    </message>
    <message>
        <source>the cell size must be a positive number of metres and the corner finite</source>
        <translation>die Zellgröße muss eine positive Zahl von Metern und die Ecke endlich sein</translation>
    </message>
    <message>
        <source>no way from %1 to longitude and latitude (%2)</source>
        <translation>kein Weg von %1 zu Länge und Breite (%2)</translation>
    </message>
    <message>
        <source>PROJ found none</source>
        <translation>PROJ fand keinen</translation>
    </message>
    <message>
        <source>the bounds are empty</source>
        <translation>die Grenzen sind leer</translation>
    </message>
    <message>
        <source>the bounds cannot be projected into %1</source>
        <translation>die Grenzen lassen sich nicht nach %1 projizieren</translation>
    </message>
    <message>
        <source>%1 E %2 N m</source>
        <translation>%1 O %2 N m</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>%1, %2 · %3</source>
        <translation>%1, %2 · %3</translation>
    </message>
    <message>
        <source>%1: not GDAL&apos;s side file (%2): it is left as it is</source>
        <translation>%1: keine Begleitdatei von GDAL (%2): sie bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>no PAMDataset element</source>
        <translation>kein Element PAMDataset</translation>
    </message>
    <message>
        <source>GDAL&apos;s side file</source>
        <translation>Begleitdatei von GDAL</translation>
    </message>
    <message>
        <source>a world file</source>
        <translation>eine World-Datei</translation>
    </message>
    <message>
        <source>%1: not a world file (six numbers, one a line)</source>
        <translation>%1: keine World-Datei (sechs Zahlen, eine je Zeile)</translation>
    </message>
    <message>
        <source>%1: the map is turned or its cells are not square (Groundloom&apos;s cells are square, north up)</source>
        <translation>%1: die Karte ist gedreht oder ihre Zellen sind nicht quadratisch (die Zellen von Groundloom sind quadratisch, Norden oben)</translation>
    </message>
    <message>
        <source>%1 places the map, but %2, which names its coordinate system, is missing</source>
        <translation>%1 verortet die Karte, aber %2, die ihr Koordinatensystem nennt, fehlt</translation>
    </message>
    <message>
        <source>%1: names no coordinate system</source>
        <translation>%1: nennt kein Koordinatensystem</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number of metres</source>
        <translation>%1 „%2“ ist keine Zahl von Metern</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the scenery has no map to tie to the Earth yet</source>
        <translation>die Szenerie hat noch keine Karte, die sich auf der Erde verorten ließe</translation>
    </message>
    <message>
        <source>GDAL could not burn the features (%1)</source>
        <translation>GDAL konnte die Objekte nicht in das Raster brennen (%1)</translation>
    </message>
    <message>
        <source>give %1 and one list of numbers (&quot;7,8,14-26&quot; or &quot;-&quot;)</source>
        <translation>%1 und eine Liste von Zahlen angeben („7,8,14-26“ oder „-“)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no list of numbers from 1 to 200 (&quot;7,8,14-26&quot; or &quot;-&quot;)</source>
        <translation>„%1“ ist keine Liste von Zahlen von 1 bis 200 („7,8,14-26“ oder „-“)</translation>
    </message>
    <message>
        <source>unknown line &quot;%1&quot; (class, match, raster, roads or photo)</source>
        <translation>unbekannte Zeile „%1“ (class, match, raster, roads oder photo)</translation>
    </message>
    <message>
        <source>a raster value cannot be a road</source>
        <translation>ein Rasterwert kann keine Straße sein</translation>
    </message>
    <message>
        <source>unknown class &apos;%1&apos;</source>
        <translation>unbekannte Klasse „%1“</translation>
    </message>
    <message>
        <source>give the class&apos;s name</source>
        <translation>den Namen der Klasse angeben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no class name (small letters, digits, &apos;-&apos; and &apos;_&apos;; not &quot;road&quot;)</source>
        <translation>„%1“ ist kein Klassenname (Kleinbuchstaben, Ziffern, „-“ und „_“; nicht „road“)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation>„%1“ braucht einen Wert</translation>
    </message>
    <message>
        <source>swatch &quot;%1&quot;: give one number from 1 to 200, or -</source>
        <translation>swatch „%1“: eine Zahl von 1 bis 200 oder - angeben</translation>
    </message>
    <message>
        <source>tiles &quot;%1&quot;: give numbers from 1 to 200 (&quot;9,27-29&quot;), or -</source>
        <translation>tiles „%1“: Zahlen von 1 bis 200 („9,27-29“) oder - angeben</translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; (swatch or tiles)</source>
        <translation>unbekanntes Wort „%1“ (swatch oder tiles)</translation>
    </message>
    <message>
        <source>give match KEY=VALUE TARGET [lines] (TARGET a class, road or -)</source>
        <translation>match SCHLÜSSEL=WERT ZIEL [Zeilen] angeben (ZIEL eine Klasse, road oder -)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no KEY=VALUE (VALUE * for any)</source>
        <translation>„%1“ ist kein SCHLÜSSEL=WERT (WERT * für jeden)</translation>
    </message>
    <message>
        <source>give raster VALUE TARGET (a whole number, then a class or -)</source>
        <translation>raster WERT ZIEL angeben (eine ganze Zahl, dann eine Klasse oder -)</translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation>wiederholt Zeile %1</translation>
    </message>
    <message>
        <source>%1: more than %2 classes</source>
        <translation>%1: mehr als %2 Klassen</translation>
    </message>
    <message>
        <source>%1: swatch %2: the scenery has no swatch %3 that reads</source>
        <translation>%1: Texturbild %2: die Szenerie hat kein lesbares Texturbild %3</translation>
    </message>
    <message>
        <source>%1: tile %2: the scenery has no tile file %3 that reads</source>
        <translation>%1: Kachel %2: die Szenerie hat keine lesbare Kacheldatei %3</translation>
    </message>
    <message>
        <source>class %1</source>
        <translation>Klasse %1</translation>
    </message>
    <message>
        <source>roads</source>
        <translation>Straßen</translation>
    </message>
    <message>
        <source>roads: tile %1: %2 has no road that leaves its cell</source>
        <translation>Straßen: Kachel %1: %2 hat keine Straße, die ihre Zelle verlässt</translation>
    </message>
    <message>
        <source>a map&apos;s cells are missing</source>
        <translation>die Zellen einer Karte fehlen</translation>
    </message>
    <message>
        <source>a map&apos;s cells are not %1 x %1 cells</source>
        <translation>die Zellen einer Karte sind nicht %1 x %1 Zellen</translation>
    </message>
    <message>
        <source>not a record of an import (%1)</source>
        <translation>kein Protokoll eines Imports (%1)</translation>
    </message>
    <message>
        <source>not a record of an import in a format this version reads (&quot;%1&quot;)</source>
        <translation>kein Protokoll eines Imports in einem Format, das diese Version liest („%1“)</translation>
    </message>
    <message>
        <source>its georeference is incomplete</source>
        <translation>seine Georeferenz ist unvollständig</translation>
    </message>
    <message>
        <source>its side is no power of two from 1 to 1024</source>
        <translation>seine Seitenlänge ist keine Zweierpotenz von 1 bis 1024</translation>
    </message>
    <message>
        <source>its seed is no whole number from 0 to 4294967295</source>
        <translation>sein Startwert ist keine ganze Zahl von 0 bis 4294967295</translation>
    </message>
    <message>
        <source>a record of an import</source>
        <translation>ein Protokoll eines Imports</translation>
    </message>
    <message>
        <source>%1: GDAL could not warp it onto the scenery (%2)</source>
        <translation>%1: GDAL konnte sie nicht auf die Szenerie umprojizieren (%2)</translation>
    </message>
    <message>
        <source>%1: GDAL could not read what it warped</source>
        <translation>%1: GDAL konnte nicht lesen, was es umprojiziert hat</translation>
    </message>
    <message>
        <source>%1 was opened in the editor since the import read it: preview the import again; nothing written</source>
        <translation>%1 wurde im Editor geöffnet, seit der Import sie gelesen hat: zeigen Sie die Vorschau des Imports erneut an; nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is no longer open in the editor: preview the import again; nothing written</source>
        <translation>%1 ist nicht mehr im Editor geöffnet: zeigen Sie die Vorschau des Imports erneut an; nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 is open read-only: nothing written</source>
        <translation>%1 ist schreibgeschützt geöffnet: nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 changed in the editor since the import read it: preview the import again; nothing written</source>
        <translation>%1 wurde im Editor geändert, seit der Import sie gelesen hat: zeigen Sie die Vorschau des Imports erneut an; nichts geschrieben</translation>
    </message>
    <message>
        <source>%1: too large for %2 (more than %3 bytes)</source>
        <translation>%1: zu groß für %2 (mehr als %3 Bytes)</translation>
    </message>
    <message>
        <source>way %1</source>
        <translation>Weg %1</translation>
    </message>
    <message>
        <source>relation %1</source>
        <translation>Relation %1</translation>
    </message>
    <message>
        <source>node %1</source>
        <translation>Knoten %1</translation>
    </message>
    <message>
        <source>feature %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source> near %1° %2, %3° %4</source>
        <translation> nahe %1° %2, %3° %4</translation>
    </message>
    <message>
        <source>%1: layer %2: its coordinates cannot be put into the scenery&apos;s (%3)</source>
        <translation>%1: Ebene %2: ihre Koordinaten lassen sich nicht in die der Szenerie umrechnen (%3)</translation>
    </message>
    <message>
        <source>%1: layer %2, %3: %4%5</source>
        <translation>%1: Ebene %2, %3: %4%5</translation>
    </message>
    <message>
        <source>the polygon is not valid (%1)</source>
        <translation>das Polygon ist ungültig (%1)</translation>
    </message>
    <message>
        <source>its outline crosses itself, or its rings overlap</source>
        <translation>sein Umriss kreuzt sich selbst oder seine Ringe überlappen sich</translation>
    </message>
    <message>
        <source>it cannot be put into the scenery&apos;s coordinate system</source>
        <translation>es lässt sich nicht in das Koordinatensystem der Szenerie umrechnen</translation>
    </message>
    <message>
        <source>%1: all its data lies outside the scenery&apos;s area</source>
        <translation>%1: alle ihre Daten liegen außerhalb des Gebiets der Szenerie</translation>
    </message>
</context>
<context>
    <name>GroundloomCli</name>
    <message>
        <source>Picture to write; its extension (.png or .bmp) gives the format.</source>
        <translation>Das zu schreibende Bild; seine Endung (.png oder .bmp) bestimmt das Format.</translation>
    </message>
    <message>
        <source>give the picture to write with -o OUT</source>
        <translation>das zu schreibende Bild mit -o OUT angeben</translation>
    </message>
    <message>
        <source>%1: the picture&apos;s name must end in .png or .bmp</source>
        <translation>%1: der Name des Bildes muss auf .png oder .bmp enden</translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT, each 1 to %2</source>
        <translation>--size %1: BREITExHÖHE angeben, jeweils 1 bis %2</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Draws a map as the map window&apos;s full redraw shows it: each cell a square of
Z pixels in its colour, and above zoom 8 (16 for a texture map) the palette
picture of its value, found beside the map as the editor finds it.
Pictures are at most %1 x %1 pixels. One that shows at most 256 colours
(no cell pictures) is written with a palette, 8 bits a pixel.</source>
        <translation>Zeichnet eine Karte, wie das Kartenfenster sie beim vollständigen Neuzeichnen
zeigt: jede Zelle ein Quadrat von Z Pixeln in ihrer Farbe und oberhalb von
Zoom 8 (16 bei einer Texturkarte) das Palettenbild ihres Werts, neben der
Karte gefunden, wie der Editor es findet.
Bilder sind höchstens %1 x %1 Pixel groß. Eines, das höchstens 256 Farben
zeigt (keine Zellbilder), wird mit einer Palette geschrieben, 8 Bit je Pixel.</translation>
    </message>
    <message>
        <source>The map file (obj.bmp or texture.bmp).</source>
        <translation>Die Kartendatei (obj.bmp oder texture.bmp).</translation>
    </message>
    <message>
        <source>Pixels per cell, %1 to %2 (default 2).</source>
        <translation>Pixel je Zelle, %1 bis %2 (Vorgabe 2).</translation>
    </message>
    <message>
        <source>Cell at the picture&apos;s top-left corner (default 0,0).</source>
        <translation>Zelle in der linken oberen Ecke des Bildes (Vorgabe 0,0).</translation>
    </message>
    <message>
        <source>Picture size in pixels (default: the whole map).</source>
        <translation>Bildgröße in Pixeln (Vorgabe: die ganze Karte).</translation>
    </message>
    <message>
        <source>A texture map: swatches txtNNN.bmp as cell pictures.</source>
        <translation>Eine Texturkarte: die Texturbilder txtNNN.bmp als Zellbilder.</translation>
    </message>
    <message>
        <source>PNG compression, 0 (none) to 9 (smallest, slowest); default %1, the fastest.</source>
        <translation>PNG-Kompression, 0 (keine) bis 9 (am kleinsten, am langsamsten); Vorgabe %1, die schnellste.</translation>
    </message>
    <message>
        <source>--zoom %1: give a whole number from %2 to %3</source>
        <translation>--zoom %1: eine ganze Zahl von %2 bis %3 angeben</translation>
    </message>
    <message>
        <source>--origin %1: give COLUMN,ROW</source>
        <translation>--origin %1: SPALTE,ZEILE angeben</translation>
    </message>
    <message>
        <source>--png-level %1: give a whole number from %2 to %3</source>
        <translation>--png-level %1: eine ganze Zahl von %2 bis %3 angeben</translation>
    </message>
    <message>
        <source>Draws the scenery of MAP (its object map) as the 3D view shows it: the ground
of texture.bmp beside it with its swatches (or MAP&apos;s colours without one),
and on each cell the objects of its tile. World coordinates: the cell at
column c, row r covers x from c to c + 1 and y from r to r + 1 (y grows
down the map); z is up, in the same units. Without --eye and --at the
picture shows what the 3D view opens on (and its Home goes back to):
the middle of what stands on the map, from the south, near enough for
its objects to show.
Needs OpenGL 3.3; without a display it uses EGL&apos;s surfaceless platform.</source>
        <translation>Zeichnet die Szenerie von MAP (ihre Objektkarte), wie die 3D-Ansicht sie zeigt:
den Boden der texture.bmp daneben mit ihren Texturbildern (oder ohne sie die
Farben von MAP) und auf jeder Zelle die Objekte ihrer Kachel. Weltkoordinaten:
die Zelle in Spalte c, Zeile r reicht in x von c bis c + 1 und in y von r bis
r + 1 (y wächst die Karte hinunter); z zeigt nach oben, in denselben Einheiten.
Ohne --eye und --at zeigt das Bild, womit die 3D-Ansicht öffnet (und wohin ihre
Taste Pos1 zurückkehrt): die Mitte dessen, was auf der Karte steht, von Süden,
nah genug, dass ihre Objekte zu sehen sind.
Braucht OpenGL 3.3; ohne Bildschirm nutzt es die Surfaceless-Plattform von EGL.</translation>
    </message>
    <message>
        <source>The object map (obj.bmp).</source>
        <translation>Die Objektkarte (obj.bmp).</translation>
    </message>
    <message>
        <source>Picture size in pixels (default 960x540).</source>
        <translation>Bildgröße in Pixeln (Vorgabe 960x540).</translation>
    </message>
    <message>
        <source>Where the eye is.</source>
        <translation>Wo das Auge ist.</translation>
    </message>
    <message>
        <source>The point the eye looks at.</source>
        <translation>Der Punkt, auf den das Auge blickt.</translation>
    </message>
    <message>
        <source>Vertical field of view, %1 to %2 degrees (default 50).</source>
        <translation>Vertikaler Blickwinkel, %1 bis %2 Grad (Vorgabe 50).</translation>
    </message>
    <message>
        <source>--%1 %2: give X,Y,Z</source>
        <translation>--%1 %2: X,Y,Z angeben</translation>
    </message>
    <message>
        <source>--fov %1: give a number of degrees from %2 to %3</source>
        <translation>--fov %1: eine Gradzahl von %2 bis %3 angeben</translation>
    </message>
    <message>
        <source>Draws a tile file as the tile editor shows it when it opens the file (top
view, nothing selected), or as the map window&apos;s palette shows it.</source>
        <translation>Zeichnet eine Kacheldatei, wie der Kacheleditor sie beim Öffnen der Datei zeigt
(Draufsicht, nichts ausgewählt) oder wie die Palette des Kartenfensters sie zeigt.</translation>
    </message>
    <message>
        <source>The only tile command.</source>
        <translation>Der einzige Kachelbefehl.</translation>
    </message>
    <message>
        <source>The tile file.</source>
        <translation>Die Kacheldatei.</translation>
    </message>
    <message>
        <source>The front view instead of the top view.</source>
        <translation>Die Vorderansicht statt der Draufsicht.</translation>
    </message>
    <message>
        <source>The palette&apos;s thumbnail.</source>
        <translation>Das Vorschaubild der Palette.</translation>
    </message>
    <message>
        <source>Picture size in pixels (default %1x%2, thumbnails %3x%3).</source>
        <translation>Bildgröße in Pixeln (Vorgabe %1x%2, Vorschaubilder %3x%3).</translation>
    </message>
    <message>
        <source>unknown tile command &apos;%1&apos;</source>
        <translation>unbekannter Kachelbefehl „%1“</translation>
    </message>
    <message>
        <source>Checks a scenery folder: whether obj.bmp and texture.bmp (any case) read,
which values their cells use without a tile file or swatch, which tile
files and swatches do not read, every road end of obj.bmp that its
neighbour has no end to meet (a road that stops in the middle of an edge),
whether scenery.rules and obj.marks read, and which cells the rules made no
longer follow their rules. Exit code 1 when anything was found.</source>
        <translation>Prüft einen Szenerie-Ordner: ob obj.bmp und texture.bmp (in beliebiger
Schreibweise) sich lesen lassen, welche Werte ihre Zellen ohne Kacheldatei oder
Texturbild verwenden, welche Kacheldateien und Texturbilder sich nicht lesen
lassen, jedes Straßenende der obj.bmp, dem der Nachbar kein Ende entgegensetzt
(eine Straße, die mitten an einer Kante aufhört), ob scenery.rules und obj.marks
sich lesen lassen und welche von den Regeln gesetzten Zellen ihren Regeln nicht
mehr folgen. Rückgabewert 1, wenn etwas gefunden wurde.</translation>
    </message>
    <message>
        <source>The scenery folder.</source>
        <translation>Der Szenerie-Ordner.</translation>
    </message>
    <message>
        <source>Writes the findings as JSON.</source>
        <translation>Schreibt die Befunde als JSON.</translation>
    </message>
    <message>
        <source>Mends the broken road joins as the Road tool joins roads, writes
obj.bmp as the editor saves it, and says what it could not mend.</source>
        <translation>Repariert die unterbrochenen Straßenanschlüsse, wie das Werkzeug Straße Straßen
verbindet, schreibt obj.bmp, wie der Editor speichert, und sagt, was es nicht
reparieren konnte.</translation>
    </message>
    <message>
        <source>Draws MAP as the map window shows it (PNG or BMP by OUT&apos;s extension).</source>
        <translation>Zeichnet MAP, wie das Kartenfenster sie zeigt (PNG oder BMP nach der Endung von OUT).</translation>
    </message>
    <message>
        <source>Draws the scenery of MAP as the 3D view shows it.</source>
        <translation>Zeichnet die Szenerie von MAP, wie die 3D-Ansicht sie zeigt.</translation>
    </message>
    <message>
        <source>Draws a tile file as the tile editor or the palette shows it.</source>
        <translation>Zeichnet eine Kacheldatei, wie der Kacheleditor oder die Palette sie zeigt.</translation>
    </message>
    <message>
        <source>Checks the maps, tile files, swatches, road joins and rules of a scenery folder.</source>
        <translation>Prüft Karten, Kacheldateien, Texturbilder, Straßenanschlüsse und Regeln eines Szenerie-Ordners.</translation>
    </message>
    <message>
        <source>Lists the tile files of a scenery folder: objects and road ends.</source>
        <translation>Listet die Kacheldateien eines Szenerie-Ordners auf: Objekte und Straßenenden.</translation>
    </message>
    <message>
        <source>Edits the cells of a map as the map windows&apos; tools do.</source>
        <translation>Bearbeitet die Zellen einer Karte, wie die Werkzeuge der Kartenfenster es tun.</translation>
    </message>
    <message>
        <source>Applies the scenery&apos;s rules to its object map.</source>
        <translation>Wendet die Regeln der Szenerie auf ihre Objektkarte an.</translation>
    </message>
    <message>
        <source>Tells what changed between two maps or two tile files.</source>
        <translation>Sagt, was sich zwischen zwei Karten oder zwei Kacheldateien geändert hat.</translation>
    </message>
    <message>
        <source>Merges two versions of a map or a tile file, as git&apos;s merge driver.</source>
        <translation>Führt zwei Fassungen einer Karte oder Kacheldatei zusammen, als Merge-Treiber für git.</translation>
    </message>
    <message>
        <source>Prints the git settings that merge and diff sceneries with these two.</source>
        <translation>Gibt die git-Einstellungen aus, mit denen git Szenerien mit diesen beiden Befehlen zusammenführt und vergleicht.</translation>
    </message>
    <message>
        <source>Imports geodata (OpenStreetMap, GIS vectors, land cover, photos) into a scenery.</source>
        <translation>Importiert Geodaten (OpenStreetMap, GIS-Vektoren, Landbedeckung, Luftbilder) in eine Szenerie.</translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [options]</source>
        <translation>Aufruf: %1 BEFEHL [Optionen]</translation>
    </message>
    <message>
        <source>Pictures and checks of Groundloom sceneries, without the editor.</source>
        <translation>Bilder und Prüfungen von Groundloom-Szenerien, ohne den Editor.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Shows this help; COMMAND --help shows a command&apos;s.</source>
        <translation>Zeigt diese Hilfe; BEFEHL --help zeigt die eines Befehls.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 problems found or output not written, 2 wrong command line.</source>
        <translation>Rückgabewerte: 0 erledigt, 1 Probleme gefunden oder Ausgabe nicht geschrieben, 2 falsche Befehlszeile.</translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation>die Ausgabe konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>„%1 --help“ zeigt die Hilfe.</translation>
    </message>
    <message>
        <source>object %1 (%2): %3 would draw it far beyond its cell; the pictures draw it cut back to a few tiles</source>
        <translation>Objekt %1 (%2): %3 würde es weit außerhalb seiner Zelle zeichnen; die Bilder zeichnen es auf wenige Kacheln gekürzt</translation>
    </message>
    <message numerus="yes">
        <source>%n numbers, 7 expected; the following values shift</source>
        <translation>
            <numerusform>%n Zahl, 7 erwartet; die folgenden Werte verschieben sich</numerusform>
            <numerusform>%n Zahlen, 7 erwartet; die folgenden Werte verschieben sich</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing mended: %1 does not read</source>
        <translation>nichts repariert: %1 lässt sich nicht lesen</translation>
    </message>
    <message numerus="yes">
        <source>%1: mended %Ln road ends by changing %2; %1 written</source>
        <translation>
            <numerusform>%1: %Ln Straßenende durch Ändern von %2 repariert; %1 geschrieben</numerusform>
            <numerusform>%1: %Ln Straßenenden durch Ändern von %2 repariert; %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: could not mend column %2, row %3: %4</source>
        <translation>%1: Spalte %2, Zeile %3 ließ sich nicht reparieren: %4</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln cells the rules made no longer follow their rules, the first at column %2, row %3 (groundloom-cli rules applies them)</source>
        <translation>
            <numerusform>%1: %Ln von den Regeln gesetzte Zelle folgt ihren Regeln nicht mehr, die erste in Spalte %2, Zeile %3 (groundloom-cli rules wendet sie an)</numerusform>
            <numerusform>%1: %Ln von den Regeln gesetzte Zellen folgen ihren Regeln nicht mehr, die erste in Spalte %2, Zeile %3 (groundloom-cli rules wendet sie an)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the rules would place objects on %Ln more cells, the first at column %2, row %3 (groundloom-cli rules applies them)</source>
        <translation>
            <numerusform>%1: Warnung: die Regeln würden auf %Ln weitere Zelle Objekte setzen, die erste in Spalte %2, Zeile %3 (groundloom-cli rules wendet sie an)</numerusform>
            <numerusform>%1: Warnung: die Regeln würden auf %Ln weitere Zellen Objekte setzen, die erste in Spalte %2, Zeile %3 (groundloom-cli rules wendet sie an)</numerusform>
        </translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation>kein solcher Ordner</translation>
    </message>
    <message>
        <source>not a folder (a file)</source>
        <translation>kein Ordner (eine Datei)</translation>
    </message>
    <message>
        <source>Scenery %1</source>
        <translation>Szenerie %1</translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems found</source>
        <translation>
            <numerusform>%Ln Problem gefunden</numerusform>
            <numerusform>%Ln Probleme gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation>%1: nicht gefunden</translation>
    </message>
    <message>
        <source>%1: does not read: %2</source>
        <translation>%1: lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels, %4 x %4 cells</source>
        <translation>%1: %2 x %3 Pixel, %4 x %4 Zellen</translation>
    </message>
    <message>
        <source>value %1 has no tile file (only 1 to 200 have one)</source>
        <translation>Wert %1 hat keine Kacheldatei (nur 1 bis 200 haben eine)</translation>
    </message>
    <message>
        <source>value %1 has no swatch (only 1 to 200 have one)</source>
        <translation>Wert %1 hat kein Texturbild (nur 1 bis 200 haben eines)</translation>
    </message>
    <message>
        <source>value %1 has no tile file %2</source>
        <translation>Wert %1 hat keine Kacheldatei %2</translation>
    </message>
    <message>
        <source>value %1 has no swatch %2</source>
        <translation>Wert %1 hat kein Texturbild %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2: %Ln cells, the first at column %3, row %4</source>
        <translation>
            <numerusform>%1: %2: %Ln Zelle, die erste in Spalte %3, Zeile %4</numerusform>
            <numerusform>%1: %2: %Ln Zellen, die erste in Spalte %3, Zeile %4</numerusform>
        </translation>
    </message>
    <message>
        <source>no obj.bmp or texture.bmp in this folder</source>
        <translation>keine obj.bmp und keine texture.bmp in diesem Ordner</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation>keine Probleme gefunden</translation>
    </message>
    <message numerus="yes">
        <source>, %Ln warnings</source>
        <translation>
            <numerusform>, %Ln Warnung</numerusform>
            <numerusform>, %Ln Warnungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2; %3%4.</source>
        <translation>%1, %2; %3%4.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln tile files</source>
        <translation>
            <numerusform>%Ln Kacheldatei</numerusform>
            <numerusform>%Ln Kacheldateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln swatches</source>
        <translation>
            <numerusform>%Ln Texturbild</numerusform>
            <numerusform>%Ln Texturbilder</numerusform>
        </translation>
    </message>
    <message>
        <source>expected 1 argument, got %1</source>
        <translation>1 Argument erwartet, %1 erhalten</translation>
    </message>
    <message>
        <source>expected %1 arguments, got %2</source>
        <translation>%1 Argumente erwartet, %2 erhalten</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos; for more.</source>
        <translation>„%1 %2 --help“ sagt mehr.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation>
            <numerusform>%Ln Zelle</numerusform>
            <numerusform>%Ln Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the name must end in .png or .bmp</source>
        <translation>%1: der Name muss auf .png oder .bmp enden</translation>
    </message>
    <message>
        <source>Usage: %1
Tells what changed from A to B, two maps or two tile files (told apart by
their content). For maps: how many cells changed, the regions they form
(cells that touch along a side) with their bounding rectangles, and the
cells counted by value pair (from -&gt; to) with where they lie; changed
colours and other bytes. For tile files: the objects removed, added and
changed (found again by name and nearest position), with their numbers as
the files store them.

Options:
  --picture OUT.png  Draws B dimmed, one pixel a cell, its changed cells
                     marked in magenta (PNG or BMP by the extension).
  --json             Writes the diff as one JSON object.
  --textconv FILE    Writes FILE as text for git diff (a textconv driver):
                     a map a line a row, a tile file a line an object.
  -h, --help         Shows this help.

Arguments:
  A                  The file before: a map or a tile file.
  B                  The file after, of the same kind.

Exit codes: 0 equal, 1 different, 2 a wrong command line or a file that
does not read.
</source>
        <translation>Aufruf: %1
Sagt, was sich von A nach B geändert hat, zwei Karten oder zwei Kacheldateien
(nach ihrem Inhalt unterschieden). Bei Karten: wie viele Zellen sich geändert
haben, die Bereiche, die sie bilden (Zellen, die sich an einer Seite berühren),
mit ihren umschließenden Rechtecken, und die Zellen nach Wertepaar gezählt
(von -&gt; nach) mit ihrer Lage; geänderte Farben und andere Bytes. Bei
Kacheldateien: die entfernten, hinzugefügten und geänderten Objekte (nach Name
und nächster Position wiedergefunden) mit ihren Zahlen, wie die Dateien sie
speichern.

Optionen:
  --picture OUT.png  Zeichnet B abgeblendet, ein Pixel je Zelle, die geänderten
                     Zellen magenta markiert (PNG oder BMP nach der Endung).
  --json             Schreibt den Vergleich als ein JSON-Objekt.
  --textconv FILE    Schreibt FILE als Text für git diff (ein textconv-Treiber):
                     eine Karte eine Zeile je Reihe, eine Kacheldatei eine
                     Zeile je Objekt.
  -h, --help         Zeigt diese Hilfe.

Argumente:
  A                  Die Datei vorher: eine Karte oder eine Kacheldatei.
  B                  Die Datei nachher, von derselben Art.

Rückgabewerte: 0 gleich, 1 verschieden, 2 eine falsche Befehlszeile oder eine
Datei, die sich nicht lesen lässt.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 diff --help&apos; for more.</source>
        <translation>„%1 diff --help“ sagt mehr.</translation>
    </message>
    <message>
        <source>--textconv takes one FILE and no other option</source>
        <translation>--textconv nimmt eine FILE und keine andere Option</translation>
    </message>
    <message>
        <source>give two files A and B, got %1</source>
        <translation>zwei Dateien A und B angeben, %1 erhalten</translation>
    </message>
    <message>
        <source>--picture draws maps only</source>
        <translation>--picture zeichnet nur Karten</translation>
    </message>
    <message>
        <source>%1 is a map and %2 a tile file: only files of one kind compare</source>
        <translation>%1 ist eine Karte und %2 eine Kacheldatei: nur Dateien einer Art lassen sich vergleichen</translation>
    </message>
    <message>
        <source>%1 is no cell coordinate (-32768 to 32767)</source>
        <translation>%1 ist keine Zellkoordinate (-32768 bis 32767)</translation>
    </message>
    <message>
        <source>no tile file beside the map has a road that leaves its cell</source>
        <translation>keine Kacheldatei neben der Karte hat eine Straße, die ihre Zelle verlässt</translation>
    </message>
    <message>
        <source>%1: give %2</source>
        <translation>%1: %2 angeben</translation>
    </message>
    <message>
        <source>COLUMN,ROW,WIDTH,HEIGHT=VALUE (width and height at least 1, value 0 to 255 or A|B|C)</source>
        <translation>SPALTE,ZEILE,BREITE,HÖHE=WERT (Breite und Höhe mindestens 1, Wert 0 bis 255 oder A|B|C)</translation>
    </message>
    <message>
        <source>C1,R1,C2,R2=VALUE (value 0 to 255 or A|B|C)</source>
        <translation>C1,R1,C2,R2=WERT (Wert 0 bis 255 oder A|B|C)</translation>
    </message>
    <message>
        <source>COLUMN,ROW=VALUE (value 0 to 255 or A|B|C)</source>
        <translation>SPALTE,ZEILE=WERT (Wert 0 bis 255 oder A|B|C)</translation>
    </message>
    <message>
        <source>OLD=NEW (values 0 to 255)</source>
        <translation>ALT=NEU (Werte 0 bis 255)</translation>
    </message>
    <message>
        <source>C1,R1,C2,R2[,C3,R3...] (the cells of a polyline, at least two)</source>
        <translation>C1,R1,C2,R2[,C3,R3...] (die Zellen eines Linienzugs, mindestens zwei)</translation>
    </message>
    <message>
        <source>%1 is no edit</source>
        <translation>%1 ist keine Bearbeitung</translation>
    </message>
    <message>
        <source>Usage: %1
Edits the cells of a map as the map windows&apos; tools do and writes it to OUT
(which may be MAP itself). The edits run in the order given; each changes
only the editable cells (inside the picture and its square) and leaves
every other byte of the file as it was. Row 0 is the top row.

Options:
  -o, --output OUT          The map file to write.
  --rect C,R,W,H=V          Fills W x H cells from column C, row R with V.
  --line C1,R1,C2,R2=V      Paints V along the line from (C1,R1) to (C2,R2),
                            both ends included, as a 1-cell brush does.
  --flood C,R=V             Floods the 4-connected region of cells holding the
                            value at (C,R) with V.
  --replace A=B             Turns every cell holding A into B.
  --paste FILE.bmp@C,R      Places the cells of another 8-bit map with its
                            top-left cell at (C,R).
  --road C1,R1,C2,R2[,...]  Lays a road along the polyline through the cells,
                            as the Road tool does: each cell gets the tile file
                            (beside the map, in models/ or ../../models/)
                            whose roads join its neighbours&apos;; old roads met
                            become junctions. A missing piece is warned about.
  --seed N                  Seeds the random choice among A|B|C values, so that
                            the same command writes the same cells.
  -h, --help                Shows this help.

Arguments:
  MAP                       The map to edit (obj.bmp or texture.bmp).

Values are 0 to 255; A|B|C (in --rect, --line and --flood) paints each cell
with one of them at random, a value given twice weighing twice.
An edit that covers no editable cell fails (exit 1)
and nothing is written; a malformed edit is a wrong command line (exit 2).
</source>
        <translation>Aufruf: %1
Bearbeitet die Zellen einer Karte, wie die Werkzeuge der Kartenfenster es tun,
und schreibt sie nach OUT (das MAP selbst sein darf). Die Bearbeitungen laufen
in der angegebenen Reihenfolge; jede ändert nur die bearbeitbaren Zellen
(innerhalb des Bildes und seines Quadrats) und lässt jedes andere Byte der
Datei, wie es war. Zeile 0 ist die oberste Zeile.

Optionen:
  -o, --output OUT          Die zu schreibende Kartendatei.
  --rect C,R,W,H=V          Füllt W x H Zellen ab Spalte C, Zeile R mit V.
  --line C1,R1,C2,R2=V      Malt V entlang der Linie von (C1,R1) nach (C2,R2),
                            beide Enden eingeschlossen, wie ein Pinsel von
                            1 Zelle.
  --flood C,R=V             Füllt den 4-zusammenhängenden Bereich der Zellen mit
                            dem Wert bei (C,R) mit V.
  --replace A=B             Macht aus jeder Zelle mit A eine mit B.
  --paste FILE.bmp@C,R      Setzt die Zellen einer anderen 8-Bit-Karte mit ihrer
                            linken oberen Zelle bei (C,R).
  --road C1,R1,C2,R2[,...]  Legt eine Straße entlang des Linienzugs durch die
                            Zellen, wie das Werkzeug Straße: jede Zelle erhält
                            die Kacheldatei (neben der Karte, in models/ oder
                            ../../models/), deren Straßen an die ihrer Nachbarn
                            anschließen; getroffene alte Straßen werden zu
                            Kreuzungen. Vor einem fehlenden Stück wird gewarnt.
  --seed N                  Startwert der Zufallswahl unter A|B|C-Werten, damit
                            derselbe Befehl dieselben Zellen schreibt.
  -h, --help                Zeigt diese Hilfe.

Argumente:
  MAP                       Die zu bearbeitende Karte (obj.bmp oder texture.bmp).

Werte sind 0 bis 255; A|B|C (bei --rect, --line und --flood) malt jede Zelle
zufällig mit einem von ihnen, ein zweimal angegebener Wert zählt doppelt.
Eine Bearbeitung, die keine bearbeitbare Zelle trifft, schlägt fehl (Rückgabe 1)
und nichts wird geschrieben; eine fehlerhafte Bearbeitung ist eine falsche
Befehlszeile (Rückgabe 2).
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--seed %1: give a whole number from 0 to 4294967295</source>
        <translation>--seed %1: eine ganze Zahl von 0 bis 4294967295 angeben</translation>
    </message>
    <message>
        <source>give one MAP, got %1</source>
        <translation>eine MAP angeben, %1 erhalten</translation>
    </message>
    <message>
        <source>give the map to write with -o OUT</source>
        <translation>die zu schreibende Karte mit -o OUT angeben</translation>
    </message>
    <message>
        <source>give at least one edit</source>
        <translation>mindestens eine Bearbeitung angeben</translation>
    </message>
    <message>
        <source>Imported into %1</source>
        <translation>Importiert nach %1</translation>
    </message>
    <message>
        <source>Georeference: %1, cells of %2 m, cell (0, 0) from %3 E %4 N%5</source>
        <translation>Georeferenz: %1, Zellen von %2 m, Zelle (0, 0) ab %3 O %4 N%5</translation>
    </message>
    <message>
        <source> (new)</source>
        <translation> (neu)</translation>
    </message>
    <message>
        <source>Area: columns %1 to %2, rows %3 to %4</source>
        <translation>Bereich: Spalten %1 bis %2, Zeilen %3 bis %4</translation>
    </message>
    <message>
        <source>%1: %2 features near the scenery: %3 ground, %4 roads, %5 left out</source>
        <translation>%1: %2 Objekte nahe der Szenerie: %3 Boden, %4 Straßen, %5 ausgelassen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %Ln cells classified</source>
        <translation>
            <numerusform>%1 (%2): %Ln Zelle klassifiziert</numerusform>
            <numerusform>%1 (%2): %Ln Zellen klassifiziert</numerusform>
        </translation>
    </message>
    <message>
        <source>new, </source>
        <translation>neu, </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells changed</source>
        <translation>
            <numerusform>%Ln Zelle geändert</numerusform>
            <numerusform>%Ln Zellen geändert</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 changed by hand kept</source>
        <translation>, %1 von Hand geänderte behalten</translation>
    </message>
    <message>
        <source>Ground: %1</source>
        <translation>Boden: %1</translation>
    </message>
    <message numerus="yes">
        <source>Roads: %1 laid on %Ln cells</source>
        <translation>
            <numerusform>Straßen: %1 auf %Ln Zelle gelegt</numerusform>
            <numerusform>Straßen: %1 auf %Ln Zellen gelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Objects: %Ln cells placed by the rules of %1%2</source>
        <translation>
            <numerusform>Objekte: %Ln Zelle durch die Regeln von %1%2 besetzt</numerusform>
            <numerusform>Objekte: %Ln Zellen durch die Regeln von %1%2 besetzt</numerusform>
        </translation>
    </message>
    <message>
        <source> (made from the mapping)</source>
        <translation> (aus der Zuordnung erstellt)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln conflicts (changed by hand and by the import; kept as yours, listed in %2 for review): %3</source>
        <translation>
            <numerusform>%1: %Ln Konflikt (von Hand und vom Import geändert; Ihre Fassung behalten, zur Durchsicht in %2 aufgeführt): %3</numerusform>
            <numerusform>%1: %Ln Konflikte (von Hand und vom Import geändert; Ihre Fassung behalten, zur Durchsicht in %2 aufgeführt): %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Imports geodata into the scenery folder SCENERY: land use and land cover
polygons onto the texture map by class, roads onto the object map as the Road
tool lays them, land-cover rasters by a table of their classes, and aerial
photos by the swatch whose mean colour is nearest. DATA is any file GDAL
reads: OpenStreetMap .osm and .pbf, GeoJSON, Shapefile, GeoPackage, GeoTIFF.
A folder without maps gets both, tied to the Earth over the data (the
world file and coordinate system beside them, which GIS programs read).
Objects come from the scenery&apos;s rules (scenery.rules; a scenery without
one gets rules made from the mapping: each class&apos;s tiles on its ground).
The import records what it wrote in groundloom-import.json; the next
import keeps every cell changed by hand since, and lists the cells both
changed. Nothing is written when a file does not read or a check fails.
Exit codes: 0 imported, 1 a file did not read or a check failed (nothing
written), 2 a wrong command line.</source>
        <translation>Importiert Geodaten in den Szenerie-Ordner SCENERY: Polygone der Landnutzung und
Landbedeckung nach Klasse auf die Texturkarte, Straßen auf die Objektkarte, wie
das Werkzeug Straße sie legt, Landbedeckungsraster nach einer Tabelle ihrer
Klassen und Luftbilder nach dem Texturbild mit der nächsten mittleren Farbe.
DATA ist jede Datei, die GDAL liest: OpenStreetMap .osm und .pbf, GeoJSON,
Shapefile, GeoPackage, GeoTIFF. Ein Ordner ohne Karten erhält beide, auf der
Erde über den Daten verortet (World-Datei und Koordinatensystem daneben, die
GIS-Programme lesen). Objekte kommen aus den Regeln der Szenerie (scenery.rules;
eine Szenerie ohne sie erhält Regeln aus der Zuordnung: die Kacheln jeder
Klasse auf ihrem Boden). Der Import hält in groundloom-import.json fest, was er
geschrieben hat; der nächste Import behält jede seither von Hand geänderte
Zelle und listet die Zellen auf, die beide geändert haben. Nichts wird
geschrieben, wenn eine Datei sich nicht lesen lässt oder eine Prüfung fehlschlägt.
Rückgabewerte: 0 importiert, 1 eine Datei ließ sich nicht lesen oder eine
Prüfung schlug fehl (nichts geschrieben), 2 eine falsche Befehlszeile.</translation>
    </message>
    <message>
        <source>Longitudes and latitudes (WGS 84) to import within; for new maps the square they are made over (default: the data&apos;s extent).</source>
        <translation>Längen und Breiten (WGS 84), innerhalb derer importiert wird; für neue Karten das Quadrat, über dem sie entstehen (Vorgabe: die Ausdehnung der Daten).</translation>
    </message>
    <message>
        <source>New maps&apos; cells a side: a power of two, 16 to 1024 (default 1024).</source>
        <translation>Zellen je Seite neuer Karten: eine Zweierpotenz, 16 bis 1024 (Vorgabe 1024).</translation>
    </message>
    <message>
        <source>New maps&apos; cell size in metres (default: the square over the bounds divided by the side).</source>
        <translation>Zellgröße neuer Karten in Metern (Vorgabe: das Quadrat über den Grenzen geteilt durch die Seitenlänge).</translation>
    </message>
    <message>
        <source>Lines that replace lines of the default mapping.</source>
        <translation>Zeilen, die Zeilen der Standardzuordnung ersetzen.</translation>
    </message>
    <message>
        <source>Writes the mapping the import would use, and nothing else.</source>
        <translation>Schreibt die Zuordnung, die der Import verwenden würde, und sonst nichts.</translation>
    </message>
    <message>
        <source>The seed of the rules that place the objects (default: the rules file&apos;s own), so that every run places the same.</source>
        <translation>Der Startwert der Regeln, die die Objekte setzen (Vorgabe: der der Regeldatei), damit jeder Lauf gleich setzt.</translation>
    </message>
    <message>
        <source>The scenery folder (its tiles and swatches, maps or not).</source>
        <translation>Der Szenerie-Ordner (seine Kacheln und Texturbilder, mit Karten oder ohne).</translation>
    </message>
    <message>
        <source>The data files; none with --print-mapping.</source>
        <translation>Die Datendateien; keine bei --print-mapping.</translation>
    </message>
    <message>
        <source>give the SCENERY folder and the DATA files</source>
        <translation>den Ordner SCENERY und die Dateien DATA angeben</translation>
    </message>
    <message>
        <source>give at least one DATA file</source>
        <translation>mindestens eine Datei DATA angeben</translation>
    </message>
    <message>
        <source>--bounds %1: give WEST,SOUTH,EAST,NORTH in degrees, west below east and south below north</source>
        <translation>--bounds %1: WEST,SÜD,OST,NORD in Grad angeben, West unter Ost und Süd unter Nord</translation>
    </message>
    <message>
        <source>--side %1: give a power of two from 16 to 1024</source>
        <translation>--side %1: eine Zweierpotenz von 16 bis 1024 angeben</translation>
    </message>
    <message>
        <source>--cell-size %1: give metres, more than 0 and at most 100000</source>
        <translation>--cell-size %1: Meter angeben, mehr als 0 und höchstens 100000</translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation>nichts geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%Ln roads lack a piece: %1</source>
        <translation>
            <numerusform>%Ln Straße fehlt ein Stück: %1</numerusform>
            <numerusform>%Ln Straßen fehlt ein Stück: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage: %1
Merges two versions of a map or a tile file, OURS and THEIRS, made from BASE,
and writes the result to OUT (which may be OURS): git&apos;s merge driver, as
&apos;%2 git-setup&apos; sets it up. A file only one side changed is taken
whole. Maps merge cell by cell: a cell changed on one side takes that side&apos;s
value, changed on both to different values it is a conflict; headers and
colour table must agree or be changed by one side alone. Tile files merge object
by object (found again by name and nearest position): one side&apos;s moved
object and the other&apos;s edited numbers combine; both changing one number
differently is a conflict. Each conflict keeps ours&apos; value in OUT and is
listed in PATH.conflicts, which the editor reviews when it opens the map.

Options:
  -o, --output OUT  The merged file to write.
  --name PATH       The file&apos;s path in the working tree (git&apos;s %P): the
                    conflict list goes beside it, messages name it.
                    Default: OUT.
  -h, --help        Shows this help.

Arguments:
  BASE              The version both sides were made from.
  OURS              This side&apos;s version (git&apos;s %A).
  THEIRS            The other side&apos;s version.

Exit codes: 0 merged, 1 merged with conflicts, 2 a wrong command line, a file
that does not read or write, or a merge refused (maps of other sizes, files
that are no maps or tile files, both sides changing the colour table):
then nothing is written.
</source>
        <translation>Aufruf: %1
Führt zwei Fassungen einer Karte oder Kacheldatei, OURS und THEIRS, die aus BASE
entstanden sind, zusammen und schreibt das Ergebnis nach OUT (das OURS sein
darf): der Merge-Treiber für git, wie „%2 git-setup“ ihn einrichtet. Eine
Datei, die nur eine Seite geändert hat, wird ganz übernommen. Karten werden
Zelle für Zelle zusammengeführt: eine auf einer Seite geänderte Zelle nimmt den
Wert dieser Seite an, auf beiden Seiten verschieden geändert ist sie ein
Konflikt; Header und Farbtabelle müssen übereinstimmen oder von einer Seite
allein geändert sein. Kacheldateien werden Objekt für Objekt zusammengeführt
(nach Name und nächster Position wiedergefunden): das verschobene Objekt der
einen Seite und die bearbeiteten Zahlen der anderen verbinden sich; ändern beide
eine Zahl verschieden, ist es ein Konflikt. Jeder Konflikt behält in OUT den
Wert unserer Seite und wird in PATH.conflicts aufgeführt, das der Editor beim
Öffnen der Karte zur Durchsicht anbietet.

Optionen:
  -o, --output OUT  Die zu schreibende zusammengeführte Datei.
  --name PATH       Der Pfad der Datei im Arbeitsverzeichnis (%P bei git): die
                    Konfliktliste kommt daneben, Meldungen nennen ihn.
                    Vorgabe: OUT.
  -h, --help        Zeigt diese Hilfe.

Argumente:
  BASE              Die Fassung, aus der beide Seiten entstanden sind.
  OURS              Die Fassung dieser Seite (%A bei git).
  THEIRS            Die Fassung der anderen Seite.

Rückgabewerte: 0 zusammengeführt, 1 mit Konflikten zusammengeführt, 2 eine
falsche Befehlszeile, eine Datei, die sich nicht lesen oder schreiben lässt,
oder eine abgelehnte Zusammenführung (Karten anderer Größe, Dateien, die keine
Karten oder Kacheldateien sind, beide Seiten ändern die Farbtabelle): dann wird
nichts geschrieben.
</translation>
    </message>
    <message>
        <source>warning: %1: the old conflict list could not be removed</source>
        <translation>Warnung: %1: die alte Konfliktliste ließ sich nicht entfernen</translation>
    </message>
    <message>
        <source>%1 conflict: each holds ours&apos; value</source>
        <translation>Im Konflikt: %1, jede mit dem Wert unserer Seite</translation>
    </message>
    <message numerus="yes">
        <source>%n conflicting changes: ours kept</source>
        <translation>
            <numerusform>%n widersprüchliche Änderung: unsere behalten</numerusform>
            <numerusform>%n widersprüchliche Änderungen: unsere behalten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; listed in %3</source>
        <translation>%1: %2; aufgeführt in %3</translation>
    </message>
    <message>
        <source>give BASE, OURS and THEIRS, got %1 files</source>
        <translation>BASE, OURS und THEIRS angeben, %1 Dateien erhalten</translation>
    </message>
    <message>
        <source>give the file to write with -o OUT</source>
        <translation>die zu schreibende Datei mit -o OUT angeben</translation>
    </message>
    <message>
        <source>%1: %2; nothing written</source>
        <translation>%1: %2; nichts geschrieben</translation>
    </message>
    <message>
        <source>Lines for .gitattributes (commit it with the scenery):</source>
        <translation>Zeilen für .gitattributes (mit der Szenerie einchecken):</translation>
    </message>
    <message>
        <source>A line for .gitignore (the conflict lists a merge leaves beside a file):</source>
        <translation>Eine Zeile für .gitignore (die Konfliktlisten, die eine Zusammenführung neben einer Datei hinterlässt):</translation>
    </message>
    <message>
        <source>Commands for each clone (add --global for all of yours):</source>
        <translation>Befehle für jeden Klon (--global gilt für alle Ihre):</translation>
    </message>
    <message>
        <source>Usage: %1
Prints the lines that make git merge maps and tile files with &apos;%2 merge&apos;
and show their changes with &apos;%2 diff --textconv&apos;: for .gitattributes and
.gitignore, and the git config commands for each clone.

Options:
  --program PATH  The command git runs (default %2, found on the PATH).
  -h, --help      Shows this help.
</source>
        <translation>Aufruf: %1
Gibt die Zeilen aus, mit denen git Karten und Kacheldateien mit „%2 merge“
zusammenführt und ihre Änderungen mit „%2 diff --textconv“ zeigt: für
.gitattributes und .gitignore und die Befehle git config für jeden Klon.

Optionen:
  --program PATH  Der Befehl, den git ausführt (Vorgabe %2, im PATH gesucht).
  -h, --help      Zeigt diese Hilfe.
</translation>
    </message>
    <message>
        <source>git-setup takes no file</source>
        <translation>git-setup nimmt keine Datei</translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large (at most %3 x %3): give a smaller --zoom or a --size</source>
        <translation>%1 x %2 Pixel ist zu groß (höchstens %3 x %3): einen kleineren --zoom oder eine --size angeben</translation>
    </message>
    <message>
        <source>--eye and --at are the same point: there is no direction to look in</source>
        <translation>--eye und --at sind derselbe Punkt: es gibt keine Blickrichtung</translation>
    </message>
    <message>
        <source>render3d needs OpenGL 3.3, which cannot be had here (%1); on a machine without a GPU, Mesa&apos;s EGL and llvmpipe drivers give it</source>
        <translation>render3d braucht OpenGL 3.3, das hier nicht zu bekommen ist (%1); auf einem Rechner ohne Grafikprozessor liefern es die EGL- und llvmpipe-Treiber von Mesa</translation>
    </message>
    <message>
        <source>%1: no %2 in this folder</source>
        <translation>%1: keine %2 in diesem Ordner</translation>
    </message>
    <message>
        <source>rule &quot;%1&quot;: %2, the first at column %3, row %4</source>
        <translation>Regel „%1“: %2, die erste in Spalte %3, Zeile %4</translation>
    </message>
    <message>
        <source>%1 emptied: no rule places there any more, the first at column %2, row %3</source>
        <translation>Geleert: %1, auf die keine Regel mehr setzt, die erste in Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>%1: no %2 in this folder: write the scenery&apos;s materials and rules there first</source>
        <translation>%1: keine %2 in diesem Ordner: zuerst die Materialien und Regeln der Szenerie dort schreiben</translation>
    </message>
    <message>
        <source>Applies the rules of the scenery&apos;s scenery.rules to its object map, as the
editor applies them while you paint: on each empty cell whose ground
(texture.bmp), zone and neighbours match a rule, that rule places one of its
tiles, on the share of such cells its density gives; the first rule that
places decides. Cells the rules made follow the rules as they are now (a cell
no rule places on any more is emptied); cells you set by hand are never
changed. The choice for a cell depends only on the rules, the maps, the seed
and the cell, so the same seed gives the same files as the editor.
obj.bmp is written as the editor saves it, and obj.marks beside it (who owns
each cell, and its zone).
Exit codes: 0 done, 1 a file does not read or write, 2 wrong command line.</source>
        <translation>Wendet die Regeln der scenery.rules der Szenerie auf ihre Objektkarte an, wie der
Editor sie beim Malen anwendet: auf jeder leeren Zelle, deren Boden
(texture.bmp), Zone und Nachbarn zu einer Regel passen, setzt diese Regel eine
ihrer Kacheln, auf dem Anteil solcher Zellen, den ihre Dichte angibt; die erste
Regel, die setzt, entscheidet. Von den Regeln gesetzte Zellen folgen den Regeln,
wie sie jetzt sind (eine Zelle, auf die keine Regel mehr setzt, wird geleert);
von Hand gesetzte Zellen werden nie geändert. Die Wahl für eine Zelle hängt nur
von den Regeln, den Karten, dem Startwert und der Zelle ab, also ergibt derselbe
Startwert dieselben Dateien wie der Editor.
obj.bmp wird geschrieben, wie der Editor speichert, und obj.marks daneben (wem
jede Zelle gehört und ihre Zone).
Rückgabewerte: 0 erledigt, 1 eine Datei lässt sich nicht lesen oder schreiben,
2 falsche Befehlszeile.</translation>
    </message>
    <message>
        <source>The scenery folder (obj.bmp, texture.bmp, scenery.rules).</source>
        <translation>Der Szenerie-Ordner (obj.bmp, texture.bmp, scenery.rules).</translation>
    </message>
    <message>
        <source>Chooses with seed N (0 to 4294967295) instead of the rules
file&apos;s own seed; the file is not changed.</source>
        <translation>Wählt mit dem Startwert N (0 bis 4294967295) statt mit dem der
Regeldatei; die Datei wird nicht geändert.</translation>
    </message>
    <message>
        <source>Writes nothing: says per rule how many cells it would change.</source>
        <translation>Schreibt nichts: sagt je Regel, wie viele Zellen sie ändern würde.</translation>
    </message>
    <message>
        <source>%1 would change; nothing written (--dry-run).</source>
        <translation>Ändern würden sich: %1; nichts geschrieben (--dry-run).</translation>
    </message>
    <message>
        <source>Nothing to change: the maps follow their rules.</source>
        <translation>Nichts zu ändern: die Karten folgen ihren Regeln.</translation>
    </message>
    <message>
        <source>%1 changed; %2 and %3 written.</source>
        <translation>Geändert: %1; %2 und %3 geschrieben.</translation>
    </message>
    <message>
        <source>does not read: %1</source>
        <translation>lässt sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>no objects</source>
        <translation>keine Objekte</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>; roads leave %1</source>
        <translation>; Straßen verlassen die Zelle: %1</translation>
    </message>
    <message>
        <source>, %1 unreadable</source>
        <translation>, %1 nicht lesbar</translation>
    </message>
    <message>
        <source>Lists the tile files of a scenery folder as the map window&apos;s palette finds
them (beside the map, in models/ and ../../models/, names in any case):
each file&apos;s objects by kind and where its roads leave its cell. Edges are
north (the row above on the map), east, south and west; a position along an
edge runs from 0 to 1, west to east or south to north. Exit code 1 when the
folder cannot be listed or a file does not read.</source>
        <translation>Listet die Kacheldateien eines Szenerie-Ordners auf, wie die Palette des
Kartenfensters sie findet (neben der Karte, in models/ und ../../models/, Namen
in beliebiger Schreibweise): die Objekte jeder Datei nach Art und wo ihre
Straßen ihre Zelle verlassen. Kanten sind Norden (die Zeile darüber auf der
Karte), Osten, Süden und Westen; eine Position entlang einer Kante läuft von 0
bis 1, von West nach Ost oder von Süd nach Nord. Rückgabewert 1, wenn der Ordner
sich nicht auflisten oder eine Datei sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>The scenery folder (the one that holds obj.bmp).</source>
        <translation>Der Szenerie-Ordner (der, in dem obj.bmp liegt).</translation>
    </message>
    <message>
        <source>Writes the list as one JSON object; an error too.</source>
        <translation>Schreibt die Liste als ein JSON-Objekt; einen Fehler ebenso.</translation>
    </message>
    <message>
        <source>%1,%2 to %3,%4 (%5 x %6)</source>
        <translation>%1,%2 bis %3,%4 (%5 x %6)</translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more regions (--json lists them all)
</source>
        <translation>
            <numerusform>... und %Ln weiterer Bereich (--json listet alle auf)
</numerusform>
            <numerusform>... und %Ln weitere Bereiche (--json listet alle auf)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more value pairs (--json lists them all)
</source>
        <translation>
            <numerusform>... und %Ln weiteres Wertepaar (--json listet alle auf)
</numerusform>
            <numerusform>... und %Ln weitere Wertepaare (--json listet alle auf)
</numerusform>
        </translation>
    </message>
    <message>
        <source>at %1, %2, %3</source>
        <translation>bei %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same map
</source>
        <translation>%1 und %2 enthalten dieselbe Karte
</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: the maps differ in size (%3 x %4 and %5 x %6); their cells are not compared
</source>
        <translation>%1 -&gt; %2: die Karten sind verschieden groß (%3 x %4 und %5 x %6); ihre Zellen werden nicht verglichen
</translation>
    </message>
    <message numerus="yes">
        <source>%1 -&gt; %2: %3 changed in %Ln regions
</source>
        <translation>
            <numerusform>%1 -&gt; %2: %3 geändert in %Ln Bereich
</numerusform>
            <numerusform>%1 -&gt; %2: %3 geändert in %Ln Bereichen
</numerusform>
        </translation>
    </message>
    <message>
        <source>region %1: %2 in %3
</source>
        <translation>Bereich %1: %2 in %3
</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3 in %4
</source>
        <translation>%1 -&gt; %2: %3 in %4
</translation>
    </message>
    <message>
        <source>colour %1: %2 -&gt; %3
</source>
        <translation>Farbe %1: %2 -&gt; %3
</translation>
    </message>
    <message>
        <source>other bytes of the files differ (the headers, the row padding, what follows the pixels or where the cells are kept)
</source>
        <translation>andere Bytes der Dateien unterscheiden sich (die Header, das Auffüllen der Zeilen, was auf die Pixel folgt oder wo die Zellen liegen)
</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same objects, written differently (line ends, the form of numbers or what follows the objects)
</source>
        <translation>%1 und %2 enthalten dieselben Objekte, anders geschrieben (Zeilenenden, die Form der Zahlen oder was auf die Objekte folgt)
</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same objects
</source>
        <translation>%1 und %2 enthalten dieselben Objekte
</translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3 removed, %4 added, %5 changed%6
</source>
        <translation>%1 -&gt; %2: %3 entfernt, %4 hinzugefügt, %5 geändert%6
</translation>
    </message>
    <message>
        <source>, the objects in another order</source>
        <translation>, die Objekte in anderer Reihenfolge</translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation>%1 %2 -&gt; %3</translation>
    </message>
    <message>
        <source>%1 (now %2)</source>
        <translation>%1 (jetzt %2)</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>MapDocument</name>
    <message>
        <source>The conflicts a merge left in %1 cannot be reviewed: %2.</source>
        <translation>Die Konflikte, die eine Zusammenführung in %1 hinterlassen hat, lassen sich nicht durchsehen: %2.</translation>
    </message>
    <message>
        <source>The conflicts still open in %1 were not written beside it: %2.</source>
        <translation>Die in %1 noch offenen Konflikte wurden nicht daneben geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>MapFileText</name>
    <message>
        <source>bit fields</source>
        <translation>Bitfelder</translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation>Alpha-Bitfelder</translation>
    </message>
    <message>
        <source>method %1</source>
        <translation>Verfahren %1</translation>
    </message>
    <message>
        <source>file too large (%1 bytes; a map file is at most %2 bytes)</source>
        <translation>Datei zu groß (%1 Bytes; eine Kartendatei hat höchstens %2 Bytes)</translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation>keine BMP-Datei</translation>
    </message>
    <message>
        <source>truncated BMP header</source>
        <translation>BMP-Header abgeschnitten</translation>
    </message>
    <message>
        <source>truncated BMP header (%1-byte header, file has %2 bytes)</source>
        <translation>BMP-Header abgeschnitten (%1-Byte-Header, die Datei hat %2 Bytes)</translation>
    </message>
    <message>
        <source>unsupported BMP header (%1 bytes): the info header size of a BMP is 12, 16, 40, 52, 56, 64, 108 or 124</source>
        <translation>nicht unterstützter BMP-Header (%1 Bytes): der Info-Header einer BMP ist 12, 16, 40, 52, 56, 64, 108 oder 124 Bytes groß</translation>
    </message>
    <message>
        <source>not an 8-bit BMP (%1 bits per pixel)</source>
        <translation>keine 8-Bit-BMP (%1 Bit je Pixel)</translation>
    </message>
    <message>
        <source>compressed BMP (%1) is not supported</source>
        <translation>komprimierte BMP (%1) wird nicht unterstützt</translation>
    </message>
    <message>
        <source>width %1 is outside 1 to %2</source>
        <translation>Breite %1 liegt außerhalb von 1 bis %2</translation>
    </message>
    <message>
        <source>height %1 is outside 1 to %2</source>
        <translation>Höhe %1 liegt außerhalb von 1 bis %2</translation>
    </message>
    <message>
        <source>colour table of %1 entries (at most 256)</source>
        <translation>Farbtabelle mit %1 Einträgen (höchstens 256)</translation>
    </message>
    <message>
        <source>pixel data offset %1 lies inside the headers</source>
        <translation>der Beginn der Pixeldaten (%1) liegt in den Headern</translation>
    </message>
    <message>
        <source>pixel data offset %1 lies inside the colour table (%2 entries, up to byte %3)</source>
        <translation>der Beginn der Pixeldaten (%1) liegt in der Farbtabelle (%2 Einträge, bis Byte %3)</translation>
    </message>
    <message>
        <source>pixel data offset %1 lies past the end of the file (%2 bytes)</source>
        <translation>der Beginn der Pixeldaten (%1) liegt hinter dem Ende der Datei (%2 Bytes)</translation>
    </message>
    <message>
        <source>truncated (pixel data needs %1 bytes, file has %2)</source>
        <translation>abgeschnitten (die Pixeldaten brauchen %1 Bytes, die Datei hat %2)</translation>
    </message>
    <message>
        <source>%1: no map is loaded, nothing to save</source>
        <translation>%1: keine Karte geladen, nichts zu speichern</translation>
    </message>
</context>
<context>
    <name>MapModelText</name>
    <message>
        <source>cell block too short: %1 bytes, a header takes %2</source>
        <translation>Zellblock zu kurz: %1 Bytes, ein Header braucht %2</translation>
    </message>
    <message>
        <source>not a Groundloom cell block</source>
        <translation>kein Zellblock von Groundloom</translation>
    </message>
    <message>
        <source>cell block of %1 x %2 cells: each side must be 1 to %3</source>
        <translation>Zellblock von %1 x %2 Zellen: jede Seite muss 1 bis %3 lang sein</translation>
    </message>
    <message>
        <source>cell block of %1 x %2 cells carries %3 values instead of %4</source>
        <translation>Zellblock von %1 x %2 Zellen enthält %3 Werte statt %4</translation>
    </message>
    <message>
        <source>cell block of %1 x %2 cells with a mask carries %3 bytes instead of %4</source>
        <translation>Zellblock von %1 x %2 Zellen mit Maske enthält %3 Bytes statt %4</translation>
    </message>
    <message>
        <source>cell block mask sets bits beyond its %1 cells</source>
        <translation>die Maske des Zellblocks setzt Bits jenseits seiner %1 Zellen</translation>
    </message>
    <message>
        <source>cell block mask keeps no cell</source>
        <translation>die Maske des Zellblocks behält keine Zelle</translation>
    </message>
    <message>
        <source>Cannot undo %1: it changed the other map too, which was changed since. Undo those changes there first.</source>
        <translation>%1 kann nicht rückgängig gemacht werden: es hat auch die andere Karte geändert, die seither geändert wurde. Machen Sie zuerst dort diese Änderungen rückgängig.</translation>
    </message>
    <message>
        <source>Cannot redo %1: its changes to the other map are gone.</source>
        <translation>%1 kann nicht wiederholt werden: seine Änderungen an der anderen Karte sind fort.</translation>
    </message>
    <message>
        <source>Cannot redo %1: it changed the other map too, which was changed since.</source>
        <translation>%1 kann nicht wiederholt werden: es hat auch die andere Karte geändert, die seither geändert wurde.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln cells)</source>
        <translation>
            <numerusform>%1 (%Ln Zelle)</numerusform>
            <numerusform>%1 (%Ln Zellen)</numerusform>
        </translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Setzen</translation>
    </message>
</context>
<context>
    <name>MapTool</name>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Eraser %1 × %1 clears to 000 ([ ] size)</source>
        <translation>Radierer %1 × %1 leert auf 000 (Größe mit [ ])</translation>
    </message>
    <message>
        <source>Brush paints the copied block %1 × %2 (Shift: on its grid; Ctrl+B: back to %3)</source>
        <translation>Pinsel malt den kopierten Block %1 × %2 (Umschalt: auf seinem Raster; Strg+B: zurück zu %3)</translation>
    </message>
    <message>
        <source>Brush %1 × %1 paints %2 ([ ] size, Shift+click: a line)</source>
        <translation>Pinsel %1 × %1 malt %2 (Größe mit [ ], Umschalt+Klick: eine Linie)</translation>
    </message>
    <message>
        <source>Drag to paint the current entry; [ and ] change the size</source>
        <translation>Ziehen malt den aktuellen Eintrag; [ und ] ändern die Größe</translation>
    </message>
    <message>
        <source>Drag to clear cells to the blank entry; [ and ] change the size</source>
        <translation>Ziehen leert Zellen auf den leeren Eintrag; [ und ] ändern die Größe</translation>
    </message>
    <message>
        <source>outside the editable square (%1 x %1 cells)</source>
        <translation>außerhalb des bearbeitbaren Quadrats (%1 x %1 Zellen)</translation>
    </message>
    <message>
        <source>outside the editable square (%1 x %1 cells; the %2 x %3 picture leaves columns 0 to %4, rows 0 to %5)</source>
        <translation>außerhalb des bearbeitbaren Quadrats (%1 x %1 Zellen; das Bild von %2 x %3 lässt die Spalten 0 bis %4 und die Zeilen 0 bis %5 frei)</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Click to flood a region with the current entry</source>
        <translation>Ein Klick füllt einen Bereich mit dem aktuellen Eintrag</translation>
    </message>
    <message>
        <source>Fill: a click floods with %1</source>
        <translation>Füllen: ein Klick füllt mit %1</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n Zelle</numerusform>
            <numerusform>%n Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Line from %1, %2 with %3</source>
        <translation>Linie von %1, %2 mit %3</translation>
    </message>
    <message>
        <source>Line: drag to paint a straight line of %1 (brush size %2)</source>
        <translation>Linie: Ziehen malt eine gerade Linie aus %1 (Pinselgröße %2)</translation>
    </message>
    <message>
        <source>Drag to paint a straight line with the brush&apos;s size</source>
        <translation>Ziehen malt eine gerade Linie in der Größe des Pinsels</translation>
    </message>
    <message>
        <source>Pan: drag moves the map, a click picks</source>
        <translation>Verschieben: Ziehen bewegt die Karte, ein Klick nimmt auf</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Drag to move the map; a click picks the cell&apos;s entry</source>
        <translation>Ziehen bewegt die Karte; ein Klick nimmt den Eintrag der Zelle auf</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Click a cell to make its entry current (Alt+click in any painting tool)</source>
        <translation>Ein Klick auf eine Zelle macht ihren Eintrag zum aktuellen (Alt+Klick in jedem Malwerkzeug)</translation>
    </message>
    <message>
        <source>Pick: a click takes the cell&apos;s entry</source>
        <translation>Pipette: ein Klick nimmt den Eintrag der Zelle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle %1 of %2</source>
        <translation>Rechteck %1 aus %2</translation>
    </message>
    <message>
        <source>Rectangle: drag to fill with %1</source>
        <translation>Rechteck: Ziehen füllt mit %1</translation>
    </message>
    <message>
        <source>Drag to fill a rectangle with the current entry</source>
        <translation>Ziehen füllt ein Rechteck mit dem aktuellen Eintrag</translation>
    </message>
    <message>
        <source>No tile of the palette has a road that leaves its cell</source>
        <translation>Keine Kachel der Palette hat eine Straße, die ihre Zelle verlässt</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message numerus="yes">
        <source>Road of %n cells</source>
        <translation>
            <numerusform>Straße aus %n Zelle</numerusform>
            <numerusform>Straße aus %n Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Road: drag through cells to lay a road; its pieces join by themselves</source>
        <translation>Straße: Ziehen durch Zellen legt eine Straße; ihre Stücke verbinden sich von selbst</translation>
    </message>
    <message>
        <source>Drag through cells to lay a road whose pieces join by themselves</source>
        <translation>Ziehen durch Zellen legt eine Straße, deren Stücke sich von selbst verbinden</translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation>
            <numerusform>%Ln Zelle</numerusform>
            <numerusform>%Ln Zellen</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste %1: a click places it, Esc drops it</source>
        <translation>%1 einfügen: ein Klick setzt es ab, Esc verwirft es</translation>
    </message>
    <message>
        <source>Selected %1 at %2, %3 (drag it to move, Alt+drag to copy; Shift adds, Ctrl removes)</source>
        <translation>Ausgewählt: %1 bei %2, %3 (Ziehen verschiebt, Alt+Ziehen kopiert; Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
    <message>
        <source>Select: drag over cells (Shift adds, Ctrl removes)</source>
        <translation>Auswählen: über Zellen ziehen (Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Drag to select cells to copy, cut or clear (Shift adds, Ctrl removes); drag the selection to move it</source>
        <translation>Ziehen wählt Zellen zum Kopieren, Ausschneiden oder Leeren (Umschalt fügt hinzu, Strg nimmt weg); Ziehen der Auswahl verschiebt sie</translation>
    </message>
    <message>
        <source>Copy %1, %2</source>
        <translation>Kopieren %1, %2</translation>
    </message>
    <message>
        <source>Move %1, %2</source>
        <translation>Verschieben %1, %2</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n cells by %1, %2: release to place them</source>
        <translation>
            <numerusform>%n Zelle um %1, %2 kopieren: Loslassen setzt sie ab</numerusform>
            <numerusform>%n Zellen um %1, %2 kopieren: Loslassen setzt sie ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n cells by %1, %2: release to place them</source>
        <translation>
            <numerusform>%n Zelle um %1, %2 verschieben: Loslassen setzt sie ab</numerusform>
            <numerusform>%n Zellen um %1, %2 verschieben: Loslassen setzt sie ab</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Cells</source>
        <translation>Zellen kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Select Same: a click selects every cell of its value (Shift adds, Ctrl removes)</source>
        <translation>Gleiche auswählen: ein Klick wählt jede Zelle ihres Werts (Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
    <message>
        <source>Magic wand: a click selects the region of its value (Shift adds, Ctrl removes)</source>
        <translation>Zauberstab: ein Klick wählt den Bereich ihres Werts (Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
    <message>
        <source>Selected %1 (drag it to move, Alt+drag to copy; Shift adds, Ctrl removes)</source>
        <translation>Ausgewählt: %1 (Ziehen verschiebt, Alt+Ziehen kopiert; Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>Click to select the region of one value (Shift adds, Ctrl removes)</source>
        <translation>Ein Klick wählt den Bereich eines Werts (Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
    <message>
        <source>Select Same</source>
        <translation>Gleiche auswählen</translation>
    </message>
    <message>
        <source>Click to select every cell of the map holding that value (Shift adds, Ctrl removes)</source>
        <translation>Ein Klick wählt jede Zelle der Karte mit diesem Wert (Umschalt fügt hinzu, Strg nimmt weg)</translation>
    </message>
</context>
<context>
    <name>MapViews</name>
    <message>
        <source>%1 — %2%3</source>
        <translation>%1 — %2%3</translation>
    </message>
    <message>
        <source>Object Map</source>
        <translation>Objektkarte</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Texturkarte</translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>%1, blank: clears the cell</source>
        <translation>%1, leer: leert die Zelle</translation>
    </message>
    <message>
        <source>Object map</source>
        <translation>Objektkarte</translation>
    </message>
    <message>
        <source>Texture %1</source>
        <translation>Textur %1</translation>
    </message>
    <message>
        <source>Texture map</source>
        <translation>Texturkarte</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Kachel %1</translation>
    </message>
    <message>
        <source>Restored %1 (no file: Save As… writes it)</source>
        <translation>%1 wiederhergestellt (keine Datei: Speichern unter… schreibt sie)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As… writes a copy that this window then edits.</source>
        <translation>Speichern unter… schreibt eine Kopie, die dieses Fenster dann bearbeitet.</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>The unsaved changes of %1 kept in %2 cannot be read: %3.</source>
        <translation>Die ungespeicherten Änderungen an %1, festgehalten in %2, lassen sich nicht lesen: %3.</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The unsaved changes of %1 cannot be restored: %2</source>
        <translation>Die ungespeicherten Änderungen an %1 lassen sich nicht wiederherstellen: %2</translation>
    </message>
    <message>
        <source>Restored 1 unsaved change of %1.</source>
        <translation>1 ungespeicherte Änderung an %1 wiederhergestellt.</translation>
    </message>
    <message>
        <source>Restored %1 unsaved changes of %2.</source>
        <translation>%1 ungespeicherte Änderungen an %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>1 change was cut short when the program ended and is lost.</source>
        <translation>1 Änderung wurde beim Beenden des Programms abgeschnitten und ist verloren.</translation>
    </message>
    <message>
        <source>%1 changes were cut short when the program ended and are lost.</source>
        <translation>%1 Änderungen wurden beim Beenden des Programms abgeschnitten und sind verloren.</translation>
    </message>
    <message>
        <source>They are shown on the map as it was when they were made; %1 is not that map any more: Save As… writes them elsewhere.</source>
        <translation>Sie werden auf der Karte gezeigt, wie sie war, als sie gemacht wurden; %1 ist nicht mehr diese Karte: Speichern unter… schreibt sie anderswohin.</translation>
    </message>
    <message>
        <source>%1 is not there to take them back: they are shown on the map as it was when they were made, with no file; Save As… writes it where you choose.</source>
        <translation>%1 ist nicht da, um sie aufzunehmen: sie werden auf der Karte gezeigt, wie sie war, als sie gemacht wurden, ohne Datei; Speichern unter… schreibt sie, wohin Sie wählen.</translation>
    </message>
    <message>
        <source>Selected %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>Groundloom - Groundloom developers 2026</source>
        <translation>Groundloom - Groundloom-Entwickler 2026</translation>
    </message>
    <message>
        <source>Load your obj.bmp file</source>
        <translation>Ihre obj.bmp laden</translation>
    </message>
    <message>
        <source>Save your obj.bmp file</source>
        <translation>Ihre obj.bmp speichern</translation>
    </message>
    <message>
        <source>Object Files (*.bmp)|*.bmp</source>
        <translation>Objektdateien (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>the clipboard holds no cells</source>
        <translation>die Zwischenablage enthält keine Zellen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Open Scenery…</source>
        <translation>Szenerie öffnen…</translation>
    </message>
    <message>
        <source>Loads both maps of a scenery folder, each in its window</source>
        <translation>Lädt beide Karten eines Szenerie-Ordners, jede in ihr Fenster</translation>
    </message>
    <message>
        <source>Recent Maps</source>
        <translation>Zuletzt geöffnete Karten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo &lt;&lt;</source>
        <translation>Rückgängig &lt;&lt;</translation>
    </message>
    <message>
        <source>Redo &gt;&gt;</source>
        <translation>Wiederholen &gt;&gt;</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Fit Map</source>
        <translation>Karte einpassen</translation>
    </message>
    <message>
        <source>Zoom 1:1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>One screen pixel per cell</source>
        <translation>Ein Bildschirmpixel je Zelle</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Thin cell borders from zoom %1 up</source>
        <translation>Dünne Zellränder ab Zoom %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>The whole map small, with the view&apos;s rectangle: click or drag in it to move the view</source>
        <translation>Die ganze Karte verkleinert, mit dem Rechteck der Ansicht: Klicken oder Ziehen darin verschiebt die Ansicht</translation>
    </message>
    <message>
        <source>Zoom %1</source>
        <translation>Zoom %1</translation>
    </message>
    <message>
        <source>Edit tile</source>
        <translation>Kachel bearbeiten</translation>
    </message>
    <message>
        <source>Column %1, row %2: outside the map</source>
        <translation>Spalte %1, Zeile %2: außerhalb der Karte</translation>
    </message>
    <message>
        <source>Column %1, row %2, value %3%4</source>
        <translation>Spalte %1, Zeile %2, Wert %3%4</translation>
    </message>
    <message>
        <source> (cannot be edited)</source>
        <translation> (nicht bearbeitbar)</translation>
    </message>
    <message>
        <source>Load a map before placing on it</source>
        <translation>Laden Sie eine Karte, bevor Sie darauf etwas ablegen</translation>
    </message>
    <message>
        <source>Drop ignored: column %1, row %2 is outside the map (%3)</source>
        <translation>Ablegen ignoriert: Spalte %1, Zeile %2 liegt außerhalb der Karte (%3)</translation>
    </message>
    <message>
        <source>Drop ignored: outside the map (%1)</source>
        <translation>Ablegen ignoriert: außerhalb der Karte (%1)</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Load a map: File &gt; Load (Ctrl+O), or drop an obj.bmp here.</source>
        <translation>Laden Sie eine Karte: Datei &gt; Laden (Strg+O), oder legen Sie hier eine obj.bmp ab.</translation>
    </message>
    <message>
        <source>Do you want to save your work ?</source>
        <translation>Möchten Sie Ihre Arbeit speichern?</translation>
    </message>
    <message>
        <source>Unused Tiles</source>
        <translation>Unbenutzte Kacheln</translation>
    </message>
    <message>
        <source>Textures Beneath</source>
        <translation>Texturen darunter</translation>
    </message>
    <message>
        <source>Objects </source>
        <translation>Objekte </translation>
    </message>
    <message>
        <source>How much the objects cover the textures beneath them</source>
        <translation>Wie stark die Objekte die Texturen darunter verdecken</translation>
    </message>
    <message>
        <source>. The window keeps the map it shows.</source>
        <translation>. Das Fenster behält die Karte, die es zeigt.</translation>
    </message>
    <message>
        <source>Loaded %1: %2 x %3 pixels, %4 palette entries</source>
        <translation>%1 geladen: %2 x %3 Pixel, %4 Paletteneinträge</translation>
    </message>
    <message>
        <source>Contents of </source>
        <translation>Inhalt von </translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>(&amp;none yet)</source>
        <translation>(&amp;noch keine)</translation>
    </message>
    <message>
        <source>%1 is no longer there; taken off Recent Maps</source>
        <translation>%1 ist nicht mehr da; aus „Zuletzt geöffnete Karten“ entfernt</translation>
    </message>
    <message>
        <source>Open a scenery folder</source>
        <translation>Einen Szenerie-Ordner öffnen</translation>
    </message>
    <message>
        <source>%1 holds no %2.</source>
        <translation>%1 enthält keine %2.</translation>
    </message>
    <message>
        <source>Nothing to save: no map is loaded</source>
        <translation>Nichts zu speichern: keine Karte geladen</translation>
    </message>
    <message>
        <source>%1 is open read-only here: it was not replaced.</source>
        <translation>%1 ist hier schreibgeschützt geöffnet: die Datei wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not replaced.</source>
        <translation>%1 ist schreibgeschützt: die Datei wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>Save the map under another name?</source>
        <translation>Die Karte unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded.</source>
        <translation>%1 wurde seit dem Laden von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite replaces it with the map shown here.</source>
        <translation>Überschreiben ersetzt sie durch die hier gezeigte Karte.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Not saved: %1 was changed by another program</source>
        <translation>Nicht gespeichert: %1 wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 is open in %2: it was not written.</source>
        <translation>%1 ist in %2 geöffnet: die Datei wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>%1 has unsaved changes.</source>
        <translation>%1 hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>%1 loaded again</source>
        <translation>%1 neu geladen</translation>
    </message>
    <message>
        <source>%1 was removed or renamed by another program. The window keeps the map; Save writes it there again.</source>
        <translation>%1 wurde von einem anderen Programm entfernt oder umbenannt. Das Fenster behält die Karte; Speichern schreibt sie wieder dorthin.</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save will ask before replacing it</source>
        <translation>%1 wurde von einem anderen Programm geändert; Speichern fragt, bevor es die Datei ersetzt</translation>
    </message>
    <message>
        <source>%1 was changed by another program while this window has unsaved changes. Reload drops them for the file&apos;s new content; Keep Mine keeps them, and Save will then replace the file.</source>
        <translation>%1 wurde von einem anderen Programm geändert, während dieses Fenster ungespeicherte Änderungen hat. Neu laden verwirft sie zugunsten des neuen Inhalts der Datei; Meine behalten behält sie, und Speichern ersetzt dann die Datei.</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>%1 was changed by another program and cannot be read (%2); the window keeps the map as it was.</source>
        <translation>%1 wurde von einem anderen Programm geändert und lässt sich nicht lesen (%2); das Fenster behält die Karte, wie sie war.</translation>
    </message>
    <message>
        <source>%1 was changed by another program and was loaded again.</source>
        <translation>%1 wurde von einem anderen Programm geändert und neu geladen.</translation>
    </message>
    <message>
        <source>%1 was changed by another program: loaded again</source>
        <translation>%1 wurde von einem anderen Programm geändert: neu geladen</translation>
    </message>
    <message>
        <source>Keeping the map shown; Save replaces %1</source>
        <translation>Die gezeigte Karte bleibt; Speichern ersetzt %1</translation>
    </message>
    <message>
        <source>Palette files changed: %1 palette entries</source>
        <translation>Palettendateien geändert: %1 Paletteneinträge</translation>
    </message>
    <message>
        <source>Palette of %1: %2 entries, %3 unreadable (see their tooltips)</source>
        <translation>Palette von %1: %2 Einträge, %3 unlesbar (siehe ihre Tooltips)</translation>
    </message>
    <message>
        <source>%1 of the %2 palette files cannot be drawn: %3. Their buttons show why in their tooltips.</source>
        <translation>%1 der %2 Palettendateien lassen sich nicht zeichnen: %3. Ihre Schaltflächen nennen den Grund im Tooltip.</translation>
    </message>
    <message>
        <source>Blank entry: clears the cell</source>
        <translation>Leerer Eintrag: leert die Zelle</translation>
    </message>
    <message>
        <source>
Value-0 cells are drawn in %1 in this map</source>
        <translation>
Zellen mit Wert 0 werden in dieser Karte in %1 gezeichnet</translation>
    </message>
    <message>
        <source>
%1 hold 0</source>
        <translation>
%1 enthalten 0</translation>
    </message>
    <message>
        <source>No cell uses it</source>
        <translation>Keine Zelle verwendet ihn</translation>
    </message>
    <message>
        <source>Used by %1</source>
        <translation>Verwendet von %1</translation>
    </message>
    <message>
        <source>Highlight Cells</source>
        <translation>Zellen hervorheben</translation>
    </message>
    <message>
        <source>Outlines the %1 holding %2 until turned off</source>
        <translation>Umrandet die %1 mit %2, bis es abgeschaltet wird</translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation>Zellen auswählen</translation>
    </message>
    <message>
        <source>Selects the %1 holding %2, for Delete, Copy or painting</source>
        <translation>Wählt die %1 mit %2 aus, zum Löschen, Kopieren oder Malen</translation>
    </message>
    <message>
        <source>Replace With Current</source>
        <translation>Durch aktuellen ersetzen</translation>
    </message>
    <message>
        <source>Gives the %1 holding %2 the current entry, %3, as one undo step</source>
        <translation>Gibt den %1 mit %2 den aktuellen Eintrag, %3, in einem Schritt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Open in Tile Editor</source>
        <translation>Im Kacheleditor öffnen</translation>
    </message>
    <message>
        <source>Highlighting the %1 holding %2; its menu&apos;s Highlight Cells turns it off</source>
        <translation>Hervorgehoben: die %1 mit %2; „Zellen hervorheben“ im Menü des Eintrags schaltet es ab</translation>
    </message>
    <message>
        <source>Highlight off</source>
        <translation>Hervorhebung aus</translation>
    </message>
    <message>
        <source>%1 is the current entry: nothing to replace</source>
        <translation>%1 ist der aktuelle Eintrag: nichts zu ersetzen</translation>
    </message>
    <message>
        <source>Replace %1 with %2</source>
        <translation>%1 durch %2 ersetzen</translation>
    </message>
    <message>
        <source>Replaced %1 with %2 in %3</source>
        <translation>%1 in %3 durch %2 ersetzt</translation>
    </message>
    <message>
        <source>Lists the palette entries no cell uses</source>
        <translation>Listet die Paletteneinträge, die keine Zelle verwendet</translation>
    </message>
    <message>
        <source>No map is loaded.</source>
        <translation>Keine Karte geladen.</translation>
    </message>
    <message>
        <source>Every one of the %1 palette entries is used by some cell.</source>
        <translation>Jeder der %1 Paletteneinträge wird von einer Zelle verwendet.</translation>
    </message>
    <message>
        <source>%1 of the %2 palette entries are used by no cell of %3. A double click makes one current.</source>
        <translation>%1 der %2 Paletteneinträge verwendet keine Zelle von %3. Ein Doppelklick macht einen zum aktuellen Eintrag.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Painting at random with %1 (a plain click returns to one entry)</source>
        <translation>Zufällig malen mit %1 (ein einfacher Klick kehrt zu einem Eintrag zurück)</translation>
    </message>
    <message>
        <source>Ctrl+click another entry to paint at random among them</source>
        <translation>Strg+Klick auf einen weiteren Eintrag, um zufällig unter ihnen zu malen</translation>
    </message>
    <message>
        <source>Current: %1 %2</source>
        <translation>Aktuell: %1 %2</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Nothing to copy: select cells first (Select S, Magic Wand W)</source>
        <translation>Nichts zu kopieren: erst Zellen auswählen (Auswählen S, Zauberstab W)</translation>
    </message>
    <message>
        <source>Copied %1</source>
        <translation>%1 kopiert</translation>
    </message>
    <message>
        <source>Nothing to cut: select cells first (Select S, Magic Wand W)</source>
        <translation>Nichts auszuschneiden: erst Zellen auswählen (Auswählen S, Zauberstab W)</translation>
    </message>
    <message>
        <source>Nothing to delete: select cells first (Select S, Magic Wand W)</source>
        <translation>Nichts zu löschen: erst Zellen auswählen (Auswählen S, Zauberstab W)</translation>
    </message>
    <message>
        <source>Load a map before pasting on it</source>
        <translation>Laden Sie eine Karte, bevor Sie etwas einfügen</translation>
    </message>
    <message>
        <source>Selected %1 holding %2</source>
        <translation>%1 mit %2 ausgewählt</translation>
    </message>
    <message>
        <source>Selected %1: %2</source>
        <translation>%1 ausgewählt: %2</translation>
    </message>
    <message>
        <source>Texture editor</source>
        <translation>Textureditor</translation>
    </message>
    <message>
        <source>Load your texture.bmp file</source>
        <translation>Ihre texture.bmp laden</translation>
    </message>
    <message>
        <source>Save your texture.bmp file</source>
        <translation>Ihre texture.bmp speichern</translation>
    </message>
    <message>
        <source>Texture Files (*.bmp)|*.bmp</source>
        <translation>Texturdateien (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>Load a texture map: File &gt; Load (Ctrl+O), or drop a texture.bmp here.</source>
        <translation>Laden Sie eine Texturkarte: Datei &gt; Laden (Strg+O), oder legen Sie hier eine texture.bmp ab.</translation>
    </message>
    <message>
        <source>Not loaded: %1</source>
        <translation>Nicht geladen: %1</translation>
    </message>
    <message>
        <source>Random: %1</source>
        <translation>Zufällig: %1</translation>
    </message>
    <message>
        <source>Current: %1</source>
        <translation>Aktuell: %1</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>Nothing to paint with: %1; copy cells first</source>
        <translation>Nichts zum Malen: %1; erst Zellen kopieren</translation>
    </message>
    <message>
        <source>Nothing to paste: %1</source>
        <translation>Nichts einzufügen: %1</translation>
    </message>
    <message>
        <source>Cell Colours</source>
        <translation>Zellfarben</translation>
    </message>
    <message>
        <source>Each Entry&apos;s Own Colour</source>
        <translation>Eigene Farbe jedes Eintrags</translation>
    </message>
    <message>
        <source>Cells not shown as pictures take the mean colour of their palette entry&apos;s picture</source>
        <translation>Zellen, die nicht als Bild erscheinen, zeigen die mittlere Farbe des Bildes ihres Paletteneintrags</translation>
    </message>
    <message>
        <source>The Map&apos;s Colour Table</source>
        <translation>Farbtabelle der Karte</translation>
    </message>
    <message>
        <source>Cells not shown as pictures take their value&apos;s colour in the map file</source>
        <translation>Zellen, die nicht als Bild erscheinen, zeigen die Farbe ihres Werts in der Kartendatei</translation>
    </message>
    <message numerus="yes">
        <source>The selection kept %n cell(s) from being painted: only selected cells change (Esc deselects)</source>
        <translation>
            <numerusform>Die Auswahl hat %n Zelle vor dem Malen bewahrt: nur ausgewählte Zellen ändern sich (Esc hebt die Auswahl auf)</numerusform>
            <numerusform>Die Auswahl hat %n Zellen vor dem Malen bewahrt: nur ausgewählte Zellen ändern sich (Esc hebt die Auswahl auf)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>the conflict list is for a map of %1 x %2 cells, this map has %3 x %4</source>
        <translation>die Konfliktliste gehört zu einer Karte von %1 x %2 Zellen, diese Karte hat %3 x %4</translation>
    </message>
    <message>
        <source>Take Base</source>
        <translation>Basis übernehmen</translation>
    </message>
    <message>
        <source>Take Ours</source>
        <translation>Unsere übernehmen</translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation>Ihre übernehmen</translation>
    </message>
    <message>
        <source>%1 for All</source>
        <translation>%1 für alle</translation>
    </message>
    <message>
        <source>%1: cannot be removed</source>
        <translation>%1: kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>not a conflict list (%1 at byte %2)</source>
        <translation>keine Konfliktliste (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>not a conflict list (no &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>keine Konfliktliste (kein &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>a conflict list of version %1, which this version of Groundloom does not know</source>
        <translation>eine Konfliktliste der Version %1, die diese Version von Groundloom nicht kennt</translation>
    </message>
    <message>
        <source>not the conflict list of a map</source>
        <translation>nicht die Konfliktliste einer Karte</translation>
    </message>
    <message>
        <source>the map&apos;s size %1 x %2 is outside 1 to %3</source>
        <translation>die Größe der Karte, %1 x %2, liegt außerhalb von 1 bis %3</translation>
    </message>
    <message>
        <source>conflict %1 is malformed</source>
        <translation>Konflikt %1 ist fehlerhaft</translation>
    </message>
    <message>
        <source>its cells lie outside the map, twice or out of order</source>
        <translation>ihre Zellen liegen außerhalb der Karte, doppelt oder nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>larger than %1 bytes, too large for a conflict list</source>
        <translation>größer als %1 Bytes, zu groß für eine Konfliktliste</translation>
    </message>
    <message>
        <source>both sides added the file, differently: there is no base to merge from</source>
        <translation>beide Seiten haben die Datei hinzugefügt, verschieden: es gibt keine Basis zum Zusammenführen</translation>
    </message>
    <message>
        <source>the base</source>
        <translation>die Basis</translation>
    </message>
    <message>
        <source>ours</source>
        <translation>unsere</translation>
    </message>
    <message>
        <source>theirs</source>
        <translation>ihre</translation>
    </message>
    <message>
        <source>the three files are not all maps or all tile files (the base is %1, ours %2, theirs %3)</source>
        <translation>die drei Dateien sind nicht alle Karten oder alle Kacheldateien (die Basis ist %1, unsere %2, ihre %3)</translation>
    </message>
    <message>
        <source>a map</source>
        <translation>eine Karte</translation>
    </message>
    <message>
        <source>a tile file</source>
        <translation>eine Kacheldatei</translation>
    </message>
    <message>
        <source>the headers</source>
        <translation>die Header</translation>
    </message>
    <message>
        <source>the colour table</source>
        <translation>die Farbtabelle</translation>
    </message>
    <message>
        <source>the row padding</source>
        <translation>das Auffüllen der Zeilen</translation>
    </message>
    <message>
        <source>the bytes after the pixels</source>
        <translation>die Bytes nach den Pixeln</translation>
    </message>
    <message>
        <source>%1 x %2, pixels at byte %3, %4 bytes</source>
        <translation>%1 x %2, Pixel ab Byte %3, %4 Bytes</translation>
    </message>
    <message>
        <source>the maps differ in size or layout (ours %1, %2 %3): only a map of one size merges cell by cell</source>
        <translation>die Karten unterscheiden sich in Größe oder Aufbau (unsere %1, %2 %3): nur Karten einer Größe lassen sich Zelle für Zelle zusammenführen</translation>
    </message>
    <message>
        <source>both sides changed %1, differently: it cannot be merged cell by cell</source>
        <translation>beide Seiten haben %1 geändert, verschieden: das lässt sich nicht Zelle für Zelle zusammenführen</translation>
    </message>
    <message>
        <source>file too large (a map file is at most %1 bytes)</source>
        <translation>Datei zu groß (eine Kartendatei hat höchstens %1 Bytes)</translation>
    </message>
    <message>
        <source>the merged tile would hold %1 objects, more than the %2 of a tile</source>
        <translation>die zusammengeführte Kachel hätte %1 Objekte, mehr als die %2 einer Kachel</translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>its module %1 is of Groundloom %2, not %3</source>
        <translation>ihr Modul %1 gehört zu Groundloom %2, nicht %3</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <source>its module %1 could not be loaded (%2)</source>
        <translation>ihr Modul %1 ließ sich nicht laden (%2)</translation>
    </message>
    <message>
        <source>its module is not installed (looked for %1)</source>
        <translation>ihr Modul ist nicht installiert (gesucht: %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
</context>
<context>
    <name>NewMapDialog</name>
    <message>
        <source>New Scenery</source>
        <translation>Neue Szenerie</translation>
    </message>
    <message>
        <source>New Map</source>
        <translation>Neue Karte</translation>
    </message>
    <message>
        <source>A new scenery is a folder with an object map, obj.bmp, and a texture map, texture.bmp, of the same size. Tiles and swatches go beside them.</source>
        <translation>Eine neue Szenerie ist ein Ordner mit einer Objektkarte, obj.bmp, und einer Texturkarte, texture.bmp, gleicher Größe. Kacheln und Texturbilder kommen daneben.</translation>
    </message>
    <message>
        <source>A new map of one value, in the view it is made for.</source>
        <translation>Eine neue Karte mit einem Wert, in der Ansicht, für die sie gemacht wird.</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>%1 × %1 cells</source>
        <translation>%1 × %1 Zellen</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Objects start as:</source>
        <translation>Objekte zu Beginn:</translation>
    </message>
    <message>
        <source>Textures start as:</source>
        <translation>Texturen zu Beginn:</translation>
    </message>
    <message>
        <source>Cells start as:</source>
        <translation>Zellen zu Beginn:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Anlegen</translation>
    </message>
    <message>
        <source>Folder of the new scenery</source>
        <translation>Ordner der neuen Szenerie</translation>
    </message>
    <message>
        <source>Choose the folder the new maps go in.</source>
        <translation>Wählen Sie den Ordner für die neuen Karten.</translation>
    </message>
    <message>
        <source>Give the new map a file name (such as obj.bmp).</source>
        <translation>Geben Sie der neuen Karte einen Dateinamen (etwa obj.bmp).</translation>
    </message>
    <message>
        <source>%1 cannot be made.</source>
        <translation>%1 lässt sich nicht anlegen.</translation>
    </message>
</context>
<context>
    <name>PaletteColumn</name>
    <message>
        <source>Blank entry: clears the cell</source>
        <translation>Leerer Eintrag: leert die Zelle</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>could not write</source>
        <translation>konnte nicht schreiben</translation>
    </message>
    <message>
        <source>could not encode the picture (out of memory?)</source>
        <translation>konnte das Bild nicht kodieren (zu wenig Speicher?)</translation>
    </message>
</context>
<context>
    <name>RecoveryText</name>
    <message>
        <source>not a recovery file</source>
        <translation>keine Wiederherstellungsdatei</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>ihr Header ist beschädigt</translation>
    </message>
    <message>
        <source>its header names a file larger than a file of its kind can be</source>
        <translation>ihr Header nennt eine Datei, die größer ist, als eine Datei ihrer Art sein kann</translation>
    </message>
    <message>
        <source>the copy of the file it started from is cut short or damaged</source>
        <translation>die Kopie der Datei, mit der sie begann, ist abgeschnitten oder beschädigt</translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation>%1 ist nicht mehr da</translation>
    </message>
    <message>
        <source>%1 is no file now (%2)</source>
        <translation>%1 ist jetzt keine Datei (%2)</translation>
    </message>
    <message>
        <source>%1 does not read as a %2 now</source>
        <translation>%1 lässt sich jetzt nicht als %2 lesen</translation>
    </message>
    <message>
        <source>Restore brings them back into %1 as unsaved changes, one step that Undo takes back.</source>
        <translation>Wiederherstellen bringt sie als ungespeicherte Änderungen in %1 zurück, ein Schritt, den Rückgängig zurücknimmt.</translation>
    </message>
    <message>
        <source>%1 was changed since, by another program: Restore shows the %2 as it was with the changes, unsaved, for Save As… to write elsewhere.</source>
        <translation>%1 wurde seither von einem anderen Programm geändert: Wiederherstellen zeigt die %2, wie sie mit den Änderungen war, ungespeichert, damit Speichern unter… sie anderswo schreibt.</translation>
    </message>
    <message>
        <source>%1: Restore shows the %2 as it was with the changes, as a new unsaved %2 that only Save As… writes, where you choose.</source>
        <translation>%1: Wiederherstellen zeigt die %2, wie sie mit den Änderungen war, als neue ungespeicherte %2, die nur Speichern unter… schreibt, wohin Sie wählen.</translation>
    </message>
    <message>
        <source>The last change was cut short and is lost.</source>
        <translation>Die letzte Änderung wurde abgeschnitten und ist verloren.</translation>
    </message>
    <message>
        <source>Later changes were not kept (%1).</source>
        <translation>Spätere Änderungen wurden nicht festgehalten (%1).</translation>
    </message>
    <message>
        <source>The changes made after %1 were not kept (%2).</source>
        <translation>Die Änderungen nach %1 wurden nicht festgehalten (%2).</translation>
    </message>
    <message>
        <source>%1 has unsaved changes that were not saved. Restore them?</source>
        <translation>%1 hat Änderungen, die nicht gespeichert wurden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 that were not saved. Restore them?</source>
        <translation>%1 hat Änderungen von %2, die nicht gespeichert wurden. Wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Groundloom ended before this work was saved. Review… lists it, to restore or discard each file; Later keeps it for the next start.</source>
        <translation>Groundloom wurde beendet, bevor diese Arbeit gespeichert war. Durchsehen… listet sie auf, um jede Datei wiederherzustellen oder zu verwerfen; Später hebt sie für den nächsten Start auf.</translation>
    </message>
    <message>
        <source>Review…</source>
        <translation>Durchsehen…</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>Kachel</translation>
    </message>
    <message>
        <source>the file is gone: restored as a new %1</source>
        <translation>die Datei ist nicht mehr da: als neue %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>no file now: restored as a new %1</source>
        <translation>jetzt keine Datei: als neue %1 wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 is open in %2</source>
        <translation>%1 ist geöffnet in %2</translation>
    </message>
    <message>
        <source>%1 cannot be locked for editing: %2</source>
        <translation>%1 kann nicht zum Bearbeiten gesperrt werden: %2</translation>
    </message>
    <message>
        <source>Only one window edits a file at a time. Open it read-only, to look at it or to write a copy with Save As…?</source>
        <translation>Nur ein Fenster bearbeitet eine Datei zur selben Zeit. Schreibgeschützt öffnen, um sie anzusehen oder mit Speichern unter… eine Kopie zu schreiben?</translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation>Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Another window or program could then edit it at the same time, unseen. Open it read-only, to look at it or to write a copy with Save As…, or edit it anyway?</source>
        <translation>Ein anderes Fenster oder Programm könnte sie dann unbemerkt zur selben Zeit bearbeiten. Schreibgeschützt öffnen, um sie anzusehen oder mit Speichern unter… eine Kopie zu schreiben, oder trotzdem bearbeiten?</translation>
    </message>
    <message>
        <source>Edit Anyway</source>
        <translation>Trotzdem bearbeiten</translation>
    </message>
    <message>
        <source>the disk holding %1 is full (%2)</source>
        <translation>das Laufwerk mit %1 ist voll (%2)</translation>
    </message>
    <message>
        <source>could not write the recovery file %1: %2</source>
        <translation>die Wiederherstellungsdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unsaved work is no longer kept: %1.</source>
        <translation>Ungespeicherte Arbeit wird nicht mehr festgehalten: %1.</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>eine FIFO (benannte Pipe)</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>eine Gerätedatei</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>not a file (%1)</source>
        <translation>keine Datei (%1)</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation>sie gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>larger than a recovery file can be (%1 bytes)</source>
        <translation>größer, als eine Wiederherstellungsdatei sein kann (%1 Bytes)</translation>
    </message>
    <message>
        <source>the file it names is no absolute path</source>
        <translation>die Datei, die sie nennt, ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>its name is not the key of the file it names (%1)</source>
        <translation>ihr Name ist nicht der Schlüssel der Datei, die sie nennt (%1)</translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation>eine leere Datei</translation>
    </message>
    <message>
        <source>a file of something else</source>
        <translation>eine Datei von etwas anderem</translation>
    </message>
    <message>
        <source>The lock of %1 (%2) was %3, not a lock: it was replaced.</source>
        <translation>Die Sperre von %1 (%2) war %3, keine Sperre: sie wurde ersetzt.</translation>
    </message>
    <message>
        <source>there is no folder to keep locks in</source>
        <translation>es gibt keinen Ordner für Sperren</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation>in %1 lässt sich keine Sperrdatei anlegen</translation>
    </message>
    <message>
        <source>another Groundloom (process %1)</source>
        <translation>einem anderen Groundloom (Prozess %1)</translation>
    </message>
    <message>
        <source>another window</source>
        <translation>einem anderen Fenster</translation>
    </message>
    <message numerus="yes">
        <source>%n files have unsaved work</source>
        <translation>
            <numerusform>%n Datei hat ungespeicherte Arbeit</numerusform>
            <numerusform>%n Dateien haben ungespeicherte Arbeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files were not offered</source>
        <translation>
            <numerusform>%n Wiederherstellungsdatei wurde nicht angeboten</numerusform>
            <numerusform>%n Wiederherstellungsdateien wurden nicht angeboten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is open in %2: this window shows it read-only.</source>
        <translation>%1 ist geöffnet in %2: dieses Fenster zeigt sie schreibgeschützt.</translation>
    </message>
    <message>
        <source>another window or program</source>
        <translation>einem anderen Fenster oder Programm</translation>
    </message>
    <message>
        <source>%1 cannot be locked for editing: %2. This window shows it read-only.</source>
        <translation>%1 kann nicht zum Bearbeiten gesperrt werden: %2. Dieses Fenster zeigt sie schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 is edited without a lock (%2): another window or program could change it at the same time.</source>
        <translation>%1 wird ohne Sperre bearbeitet (%2): ein anderes Fenster oder Programm könnte sie zur selben Zeit ändern.</translation>
    </message>
</context>
<context>
    <name>RulesDock</name>
    <message>
        <source>Apply Rules</source>
        <translation>Regeln anwenden</translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>mark %1 is none that Groundloom writes</source>
        <translation>die Markierung %1 schreibt Groundloom nicht</translation>
    </message>
    <message>
        <source>a run is cut short</source>
        <translation>ein Lauf ist abgeschnitten</translation>
    </message>
    <message>
        <source>a run is longer than a map</source>
        <translation>ein Lauf ist länger als eine Karte</translation>
    </message>
    <message>
        <source>a run of no cells</source>
        <translation>ein Lauf ohne Zellen</translation>
    </message>
    <message>
        <source>runs of more cells than the map has</source>
        <translation>Läufe mit mehr Zellen, als die Karte hat</translation>
    </message>
    <message>
        <source>runs of %1 cells for a map of %2</source>
        <translation>Läufe mit %1 Zellen für eine Karte mit %2</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>größer als %1 MiB</translation>
    </message>
    <message>
        <source>not a mark file (it does not begin with GLMARKS1)</source>
        <translation>keine Markierungsdatei (sie beginnt nicht mit GLMARKS1)</translation>
    </message>
    <message>
        <source>cut short</source>
        <translation>abgeschnitten</translation>
    </message>
    <message>
        <source>made for a map of %1 x %2 cells, not %3 x %4</source>
        <translation>für eine Karte von %1 x %2 Zellen gemacht, nicht von %3 x %4</translation>
    </message>
    <message>
        <source>a map of %1 x %2 cells is larger than any</source>
        <translation>eine Karte von %1 x %2 Zellen ist größer als jede mögliche</translation>
    </message>
    <message>
        <source>its checksum does not match: the file is damaged</source>
        <translation>ihre Prüfsumme stimmt nicht: die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>more bytes after its layers</source>
        <translation>weitere Bytes nach ihren Ebenen</translation>
    </message>
    <message>
        <source>%1: cannot open the file (%2)</source>
        <translation>%1: die Datei lässt sich nicht öffnen (%2)</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1: kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Forest</source>
        <translation>Wald</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation>Asphalt</translation>
    </message>
    <message>
        <source>Paving</source>
        <translation>Pflaster</translation>
    </message>
    <message>
        <source>Other ground</source>
        <translation>Anderer Boden</translation>
    </message>
    <message>
        <source>Woods</source>
        <translation>Gehölz</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Roads</source>
        <translation>Straßen</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>Kachel</translation>
    </message>
    <message>
        <source>texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>texture value</source>
        <translation>Texturwert</translation>
    </message>
    <message>
        <source>object value</source>
        <translation>Objektwert</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a name</source>
        <translation>„%1“ braucht einen Namen</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs at least one value</source>
        <translation>„%1“ braucht mindestens einen Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a weight is only given where something is placed</source>
        <translation>„%1“: ein Gewicht wird nur angegeben, wo etwas gesetzt wird</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a weight is a whole number from 1 to %2</source>
        <translation>„%1“: ein Gewicht ist eine ganze Zahl von 1 bis %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no %2 (%3 to %4)</source>
        <translation>„%1“ ist kein gültiger Wert für %2 (%3 bis %4)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a range goes from the lower value to the higher</source>
        <translation>„%1“: ein Bereich geht vom kleineren Wert zum größeren</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a range takes no weight; give its values one by one</source>
        <translation>„%1“: ein Bereich nimmt kein Gewicht; seine Werte einzeln angeben</translation>
    </message>
    <message>
        <source>there is no zone %1 (declare it first: &quot;zone %1 NAME&quot;)</source>
        <translation>es gibt keine Zone %1 (zuerst angeben: „zone %1 NAME“)</translation>
    </message>
    <message>
        <source>the weights add up to more than 1000000</source>
        <translation>die Gewichte ergeben zusammen mehr als 1000000</translation>
    </message>
    <message>
        <source>&quot;density&quot; takes one share, as 0.6 or 60%</source>
        <translation>„density“ nimmt einen Anteil, etwa 0.6 oder 60%</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no density: give a share from 0 to 1, as 0.6 or 60%</source>
        <translation>„%1“ ist keine Dichte: einen Anteil von 0 bis 1 angeben, etwa 0.6 oder 60%</translation>
    </message>
    <message>
        <source>say what to look for: road, outside, ground VALUES, object VALUES or zone VALUES</source>
        <translation>angeben, wonach gesucht wird: road, outside, ground WERTE, object WERTE oder zone WERTE</translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no values</source>
        <translation>„%1“ nimmt keine Werte</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: look for road, outside, ground VALUES, object VALUES or zone VALUES</source>
        <translation>„%1“: nach road, outside, ground WERTE, object WERTE oder zone WERTE suchen</translation>
    </message>
    <message>
        <source>give the radius in cells, 1 to %1</source>
        <translation>den Radius in Zellen angeben, 1 bis %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radius: give a whole number of cells, 1 to %2</source>
        <translation>„%1“ ist kein Radius: eine ganze Zahl von Zellen angeben, 1 bis %2</translation>
    </message>
    <message>
        <source>a radius of %1 cells is beyond the %2 a rule may look</source>
        <translation>ein Radius von %1 Zellen geht über die %2 hinaus, die eine Regel weit blicken darf</translation>
    </message>
    <message>
        <source>the material&apos;s ground is given twice</source>
        <translation>der Boden des Materials ist doppelt angegeben</translation>
    </message>
    <message>
        <source>the material&apos;s objects are given twice</source>
        <translation>die Objekte des Materials sind doppelt angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a material has (ground, objects, road, density)</source>
        <translation>„%1“ ist nichts, was ein Material hat (ground, objects, road, density)</translation>
    </message>
    <message>
        <source>write &quot;at %1 COUNT within RADIUS ...&quot;</source>
        <translation>„at %1 ANZAHL within RADIUS ...“ schreiben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no count of cells</source>
        <translation>„%1“ ist keine Anzahl von Zellen</translation>
    </message>
    <message>
        <source>%1 cells are more than the %2 around a cell within %3</source>
        <translation>%1 Zellen sind mehr als die %2 um eine Zelle im Umkreis von %3</translation>
    </message>
    <message>
        <source>the rule&apos;s tiles are given twice</source>
        <translation>die Kacheln der Regel sind doppelt angegeben</translation>
    </message>
    <message>
        <source>&quot;off&quot; takes nothing after it</source>
        <translation>nach „off“ folgt nichts</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no condition or part of a rule (ground, zone, near, not near, at least, at most, place, density, off)</source>
        <translation>„%1“ ist keine Bedingung und kein Teil einer Regel (ground, zone, near, not near, at least, at most, place, density, off)</translation>
    </message>
    <message>
        <source>the seed is given twice</source>
        <translation>der Startwert ist doppelt angegeben</translation>
    </message>
    <message>
        <source>give the seed as one whole number from 0 to 4294967295</source>
        <translation>den Startwert als eine ganze Zahl von 0 bis 4294967295 angeben</translation>
    </message>
    <message>
        <source>write &quot;zone NUMBER NAME&quot; with a number from 1 to 255</source>
        <translation>„zone NUMMER NAME“ mit einer Nummer von 1 bis 255 schreiben</translation>
    </message>
    <message>
        <source>zone %1 needs a name</source>
        <translation>Zone %1 braucht einen Namen</translation>
    </message>
    <message>
        <source>zone %1 is declared twice</source>
        <translation>Zone %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>there is already a material &quot;%1&quot;</source>
        <translation>es gibt schon ein Material „%1“</translation>
    </message>
    <message>
        <source>more than %1 materials</source>
        <translation>mehr als %1 Materialien</translation>
    </message>
    <message>
        <source>there is already a rule &quot;%1&quot;</source>
        <translation>es gibt schon eine Regel „%1“</translation>
    </message>
    <message>
        <source>more than %1 rules</source>
        <translation>mehr als %1 Regeln</translation>
    </message>
    <message>
        <source>not a rules file: it must begin with &quot;%1 %2&quot;</source>
        <translation>keine Regeldatei: sie muss mit „%1 %2“ beginnen</translation>
    </message>
    <message>
        <source>write the first line as &quot;%1 %2&quot;</source>
        <translation>die erste Zeile als „%1 %2“ schreiben</translation>
    </message>
    <message>
        <source>rules format %1; this Groundloom reads format %2</source>
        <translation>Regelformat %1; dieses Groundloom liest Format %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; outside a material or rule (begin one with &quot;material NAME&quot; or &quot;rule NAME&quot;)</source>
        <translation>„%1“ außerhalb eines Materials oder einer Regel (eines mit „material NAME“ oder „rule NAME“ beginnen)</translation>
    </message>
    <message>
        <source>material &quot;%1&quot; lays nothing: give its ground, objects or road</source>
        <translation>Material „%1“ legt nichts: seinen Boden, seine Objekte oder Straße angeben</translation>
    </message>
    <message>
        <source>rule &quot;%1&quot; places nothing: give its tiles with &quot;place&quot;</source>
        <translation>Regel „%1“ setzt nichts: ihre Kacheln mit „place“ angeben</translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation>größer als %1 KiB</translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation>länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>empty: a rules file begins with &quot;%1 %2&quot;</source>
        <translation>leer: eine Regeldatei beginnt mit „%1 %2“</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>tile %1 has no tile file %2 in this scenery</source>
        <translation>Kachel %1 hat keine Kacheldatei %2 in dieser Szenerie</translation>
    </message>
    <message>
        <source>texture %1 has no swatch %2 in this scenery</source>
        <translation>Textur %1 hat kein Texturbild %2 in dieser Szenerie</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>No scenery is open.</source>
        <translation>Keine Szenerie ist geöffnet.</translation>
    </message>
    <message>
        <source>%1 does not read: mend it in a text editor first.</source>
        <translation>%1 lässt sich nicht lesen: bessern Sie sie zuerst in einem Texteditor aus.</translation>
    </message>
    <message>
        <source>Groundloom</source>
        <translation>Groundloom</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read.</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite replaces it with the rules shown here and this edit.</source>
        <translation>Überschreiben ersetzt sie durch die hier gezeigten Regeln und diese Änderung.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Not written: %1 was changed by another program</source>
        <translation>Nicht geschrieben: %1 wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Not written: %1 appeared meanwhile</source>
        <translation>Nicht geschrieben: %1 ist inzwischen entstanden</translation>
    </message>
    <message>
        <source>No such zone.</source>
        <translation>Diese Zone gibt es nicht.</translation>
    </message>
    <message>
        <source>a name holds no &quot;#&quot; and no line break</source>
        <translation>ein Name enthält kein „#“ und keinen Zeilenumbruch</translation>
    </message>
    <message>
        <source>No object map is loaded.</source>
        <translation>Keine Objektkarte ist geladen.</translation>
    </message>
    <message>
        <source>Rules work on a scenery&apos;s obj.bmp.</source>
        <translation>Regeln wirken auf die obj.bmp einer Szenerie.</translation>
    </message>
    <message>
        <source>The rules stay still: %1</source>
        <translation>Die Regeln ruhen: %1</translation>
    </message>
    <message>
        <source>The scenery has no rules file yet: the materials are suggestions.</source>
        <translation>Die Szenerie hat noch keine Regeldatei: die Materialien sind Vorschläge.</translation>
    </message>
    <message>
        <source>The rules file holds no rules.</source>
        <translation>Die Regeldatei enthält keine Regeln.</translation>
    </message>
    <message>
        <source>The rules read the ground: load the texture map.</source>
        <translation>Die Regeln lesen den Boden: laden Sie die Texturkarte.</translation>
    </message>
    <message>
        <source>no zone</source>
        <translation>keine Zone</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation>1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>none can stand for it</source>
        <translation>keine kann dafür stehen</translation>
    </message>
    <message>
        <source>%1: %2 hold %3, which has no %4 (%5); the first at column %6, row %7</source>
        <translation>%1: %2 enthalten %3, zu dem es keine %4 gibt (%5); die erste in Spalte %6, Zeile %7</translation>
    </message>
    <message>
        <source>tile file</source>
        <translation>Kacheldatei</translation>
    </message>
    <message>
        <source>swatch</source>
        <translation>Texturbild</translation>
    </message>
    <message>
        <source>%1 the rules made no longer follow the rules; the first at column %2, row %3</source>
        <translation>%1, die die Regeln gesetzt haben, folgen den Regeln nicht mehr; die erste in Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>%1 where the rules place now are empty; the first at column %2, row %3</source>
        <translation>%1, in die die Regeln jetzt setzen, sind leer; die erste in Spalte %2, Zeile %3</translation>
    </message>
    <message>
        <source>No road join is broken.</source>
        <translation>Kein Straßenanschluss ist unterbrochen.</translation>
    </message>
    <message>
        <source>Nothing mended: %1 is open read-only here.</source>
        <translation>Nichts ausgebessert: %1 ist hier schreibgeschützt geöffnet.</translation>
    </message>
    <message>
        <source>Mended %1 by changing %2.</source>
        <translation>%1 ausgebessert, indem %2 geändert wurden.</translation>
    </message>
    <message>
        <source>1 road end</source>
        <translation>1 Straßenende</translation>
    </message>
    <message>
        <source>%1 road ends</source>
        <translation>%1 Straßenenden</translation>
    </message>
    <message>
        <source>Could not mend column %1, row %2: %3</source>
        <translation>Spalte %1, Zeile %2 ließ sich nicht ausbessern: %3</translation>
    </message>
</context>
<context>
    <name>SceneView</name>
    <message>
        <source>OpenGL here lacks %1</source>
        <translation>Dem OpenGL hier fehlt %1</translation>
    </message>
    <message>
        <source>OpenGL %1 is older than 3.3</source>
        <translation>OpenGL %1 ist älter als 3.3</translation>
    </message>
</context>
<context>
    <name>Scenery</name>
    <message>
        <source>The texture window</source>
        <translation>Das Textur-Fenster</translation>
    </message>
    <message>
        <source>The scenery window</source>
        <translation>Das Szenerie-Fenster</translation>
    </message>
    <message>
        <source>%1 has unsaved changes to %2.</source>
        <translation>%1 hat ungespeicherte Änderungen an %2.</translation>
    </message>
    <message>
        <source>Load the %1 of this scenery there too?</source>
        <translation>%1 dieser Szenerie dort auch laden?</translation>
    </message>
    <message>
        <source>Save, Then Load</source>
        <translation>Speichern, dann laden</translation>
    </message>
    <message>
        <source>Load Without Saving</source>
        <translation>Ohne Speichern laden</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>SceneryEditor</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Follow Other Window</source>
        <translation>Dem anderen Fenster folgen</translation>
    </message>
    <message>
        <source>Textures Beneath</source>
        <translation>Texturen darunter</translation>
    </message>
    <message>
        <source>Each cell&apos;s texture under its objects</source>
        <translation>Die Textur jeder Zelle unter ihren Objekten</translation>
    </message>
    <message>
        <source>Keep the texture map&apos;s view on the same cells at the same zoom</source>
        <translation>Die Ansicht der Texturkarte auf denselben Zellen im selben Zoom halten</translation>
    </message>
    <message>
        <source>Keep the object map&apos;s view on the same cells at the same zoom</source>
        <translation>Die Ansicht der Objektkarte auf denselben Zellen im selben Zoom halten</translation>
    </message>
    <message>
        <source>New Scenery…</source>
        <translation>Neue Szenerie…</translation>
    </message>
    <message>
        <source>Makes a folder with a new object map and texture map, and opens it</source>
        <translation>Legt einen Ordner mit neuer Objektkarte und Texturkarte an und öffnet ihn</translation>
    </message>
    <message>
        <source>New Map…</source>
        <translation>Neue Karte…</translation>
    </message>
    <message>
        <source>Makes a new map of one value for the map shown</source>
        <translation>Legt für die gezeigte Karte eine neue Karte mit einem Wert an</translation>
    </message>
    <message>
        <source>Open Last Scenery at Start</source>
        <translation>Beim Start die letzte Szenerie öffnen</translation>
    </message>
    <message>
        <source>A start without a file named opens the scenery opened last</source>
        <translation>Ein Start ohne genannte Datei öffnet die zuletzt geöffnete Szenerie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>a texture map</source>
        <translation>eine Texturkarte</translation>
    </message>
    <message>
        <source>an object map</source>
        <translation>eine Objektkarte</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Texturkarte</translation>
    </message>
    <message>
        <source>Object Map</source>
        <translation>Objektkarte</translation>
    </message>
    <message>
        <source>%1 is %2.</source>
        <translation>%1 ist %2.</translation>
    </message>
    <message>
        <source>Open it in the %1, where it belongs, or here in this view?</source>
        <translation>In der %1 öffnen, wohin sie gehört, oder hier in dieser Ansicht?</translation>
    </message>
    <message>
        <source>Open in %1</source>
        <translation>In %1 öffnen</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Hier öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 holds neither %2 nor %3: it is no scenery folder.</source>
        <translation>%1 enthält weder %2 noch %3: es ist kein Szenerie-Ordner.</translation>
    </message>
    <message>
        <source>New scenery in %1</source>
        <translation>Neue Szenerie in %1</translation>
    </message>
    <message>
        <source>Textures Beneath: no texture.bmp beside %1</source>
        <translation>Texturen darunter: keine texture.bmp neben %1</translation>
    </message>
    <message>
        <source>The user guide is not installed.</source>
        <translation>Das Benutzerhandbuch ist nicht installiert.</translation>
    </message>
    <message>
        <source>Looked for:
%1</source>
        <translation>Gesucht wurde:
%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No program to show the user guide was found.</source>
        <translation>Es wurde kein Programm gefunden, das das Benutzerhandbuch zeigt.</translation>
    </message>
    <message>
        <source>Open %1 in a web browser.</source>
        <translation>Öffnen Sie %1 in einem Webbrowser.</translation>
    </message>
    <message>
        <source>Restore brings a file&apos;s work back into its view; Discard removes it. Later keeps what is left for the next start.</source>
        <translation>Wiederherstellen holt die Arbeit an einer Datei in ihre Ansicht zurück; Verwerfen entfernt sie. Später behält, was übrig ist, für den nächsten Start.</translation>
    </message>
    <message>
        <source>Import Geodata…</source>
        <translation>Geodaten importieren…</translation>
    </message>
</context>
<context>
    <name>SceneryWindow</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Object Map</source>
        <translation>Objektkarte</translation>
    </message>
    <message>
        <source>Shows the object map: the tiles of the scenery</source>
        <translation>Zeigt die Objektkarte: die Kacheln der Szenerie</translation>
    </message>
    <message>
        <source>Texture Map</source>
        <translation>Texturkarte</translation>
    </message>
    <message>
        <source>Shows the texture map: the ground beneath the tiles</source>
        <translation>Zeigt die Texturkarte: den Boden unter den Kacheln</translation>
    </message>
    <message>
        <source>Other Map</source>
        <translation>Andere Karte</translation>
    </message>
    <message>
        <source>Goes from the object map to the texture map and back</source>
        <translation>Wechselt von der Objektkarte zur Texturkarte und zurück</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Both maps side by side instead of one tab each</source>
        <translation>Beide Karten nebeneinander statt je in einem Reiter</translation>
    </message>
    <message>
        <source>Groundloom</source>
        <translation>Groundloom</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>%1[*]%2 — %3 — Groundloom</source>
        <translation>%1[*]%2 — %3 — Groundloom</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Usage: groundloom [options] [MAP | FILE.def | FOLDER]</source>
        <translation>Aufruf: groundloom [Optionen] [MAP | FILE.def | FOLDER]</translation>
    </message>
    <message>
        <source>Groundloom: an editor for the object map, texture map and tile files of a scenery.</source>
        <translation>Groundloom: ein Editor für die Objektkarte, die Texturkarte und die Kacheldateien einer Szenerie.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformation.</translation>
    </message>
    <message>
        <source>What to open at start: a map (obj.bmp or texture.bmp) in its window, a tile file (.def) in the tile editor, or a scenery folder, both of its maps.</source>
        <translation>Was beim Start geöffnet wird: eine Karte (obj.bmp oder texture.bmp) in ihrem Fenster, eine Kacheldatei (.def) im Kacheleditor oder ein Szenerie-Ordner, beide seiner Karten.</translation>
    </message>
    <message>
        <source>Try &apos;groundloom --help&apos; for more.</source>
        <translation>„groundloom --help“ sagt mehr.</translation>
    </message>
    <message>
        <source>give at most one map, tile file or folder, not %1</source>
        <translation>höchstens eine Karte, Kacheldatei oder einen Ordner angeben, nicht %1</translation>
    </message>
</context>
<context>
    <name>TerrainText</name>
    <message>
        <source>no tile joins %1</source>
        <translation>keine Kachel verbindet %1</translation>
    </message>
    <message>
        <source>%1: the palette has no road tiles</source>
        <translation>%1: die Palette hat keine Straßenkacheln</translation>
    </message>
    <message>
        <source>%1: used %2 (%3)</source>
        <translation>%1: %2 verwendet (%3)</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>no edge</source>
        <translation>keine Kante</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>column %1, row %2: %3&apos;s road ends on its %4 edge, where column %5, row %6 (%7) has no end to meet it</source>
        <translation>Spalte %1, Zeile %2: die Straße von %3 endet an der Kante im %4, wo Spalte %5, Zeile %6 (%7) kein Ende hat, das sie trifft</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>no road tile meets %1 on its %2 edge at the same place</source>
        <translation>keine Straßenkachel trifft %1 an der Kante im %2 an derselben Stelle</translation>
    </message>
</context>
<context>
    <name>TextureText</name>
    <message>
        <source>cannot be read as a picture (%1)</source>
        <translation>lässt sich nicht als Bild lesen (%1)</translation>
    </message>
    <message>
        <source>cannot be read as a picture (%1 x %2 pixels, more than the %3 x %3 of a swatch)</source>
        <translation>lässt sich nicht als Bild lesen (%1 x %2 Pixel, mehr als die %3 x %3 eines Texturbilds)</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 Pixel</translation>
    </message>
</context>
<context>
    <name>TileDocument</name>
    <message>
        <source>no definition of it reads</source>
        <translation>keine Fassung davon lässt sich lesen</translation>
    </message>
</context>
<context>
    <name>TileEditWindow</name>
    <message>
        <source>%1; object %2 selected: %3</source>
        <translation>%1; Objekt %2 ausgewählt: %3</translation>
    </message>
    <message>
        <source>Drawing of %1</source>
        <translation>Zeichnung von %1</translation>
    </message>
    <message>
        <source>Drawing of a new tile</source>
        <translation>Zeichnung einer neuen Kachel</translation>
    </message>
    <message>
        <source>The unsaved changes of %1 kept in %2 cannot be read%3</source>
        <translation>Die ungespeicherten Änderungen an %1, festgehalten in %2, lassen sich nicht lesen%3</translation>
    </message>
    <message>
        <source>The unsaved changes of %1 cannot be restored: %2</source>
        <translation>Die ungespeicherten Änderungen an %1 lassen sich nicht wiederherstellen: %2</translation>
    </message>
    <message>
        <source>Restored the unsaved changes of %1</source>
        <translation>Die ungespeicherten Änderungen an %1 wurden wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored the unsaved changes of %1, which was changed since: Save As… writes them elsewhere</source>
        <translation>Die ungespeicherten Änderungen an %1 wurden wiederhergestellt; die Datei wurde seither geändert: Speichern unter… schreibt sie anderswohin</translation>
    </message>
    <message>
        <source>There is no 3D view in this program.</source>
        <translation>Dieses Programm hat keine 3D-Ansicht.</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>Kachel</translation>
    </message>
    <message>
        <source>Restored the unsaved changes of %1 as a tile with no file (%2 is not there to take them back): Save As… writes it where you choose</source>
        <translation>Die ungespeicherten Änderungen an %1 wurden als Kachel ohne Datei wiederhergestellt (%2 ist nicht da, um sie aufzunehmen): Speichern unter… schreibt sie, wohin Sie wählen</translation>
    </message>
    <message>
        <source>Restored %1 (no file: Save As… writes it)</source>
        <translation>%1 wiederhergestellt (keine Datei: Speichern unter… schreibt sie)</translation>
    </message>
    <message>
        <source>Save As… writes a copy.</source>
        <translation>Speichern unter… schreibt eine Kopie.</translation>
    </message>
    <message>
        <source>Def Files ( *.def)|*.def</source>
        <translation>Kacheldateien ( *.def)|*.def</translation>
    </message>
    <message>
        <source>Do you want to save your work ?</source>
        <translation>Möchten Sie Ihre Arbeit speichern?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>X-Pos.</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Y-Pos.</translation>
    </message>
    <message>
        <source>Z pos</source>
        <translation>Z-Pos.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sx</source>
        <translation>Sx</translation>
    </message>
    <message>
        <source>Sy</source>
        <translation>Sy</translation>
    </message>
    <message>
        <source>Sz</source>
        <translation>Sz</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermik</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Rauchquelle</translation>
    </message>
    <message>
        <source>Array</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Road</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Patch</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Anderes</translation>
    </message>
    <message>
        <source>Tile editor</source>
        <translation>Kacheleditor</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Draufsicht</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderansicht</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (schreibgeschützt)</translation>
    </message>
    <message>
        <source>%1 was changed by another program; Save will ask before replacing it</source>
        <translation>%1 wurde von einem anderen Programm geändert; Speichern fragt, bevor es die Datei ersetzt</translation>
    </message>
    <message>
        <source>%1 was changed by another program: read again</source>
        <translation>%1 wurde von einem anderen Programm geändert: neu gelesen</translation>
    </message>
    <message>
        <source>%1 is open read-only here: it was not replaced.</source>
        <translation>%1 ist hier schreibgeschützt geöffnet: die Datei wurde nicht ersetzt.</translation>
    </message>
    <message>
        <source>Save the tile under another name?</source>
        <translation>Die Kachel unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was read.</source>
        <translation>%1 wurde seit dem Lesen von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Overwrite replaces it with the tile shown here.</source>
        <translation>Überschreiben ersetzt sie durch die hier gezeigte Kachel.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Not saved: %1 was changed by another program</source>
        <translation>Nicht gespeichert: %1 wurde von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 ließ sich nicht speichern: %2</translation>
    </message>
    <message>
        <source>Could not save %1: it is open in %2</source>
        <translation>%1 ließ sich nicht speichern: die Datei ist in %2 geöffnet</translation>
    </message>
    <message>
        <source>Not opened: %1</source>
        <translation>Nicht geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>Contents of %1</source>
        <translation>Inhalt von %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>X pos</source>
        <translation>X-Pos.</translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation>Y-Pos.</translation>
    </message>
    <message>
        <source>Z pos</source>
        <translation>Z-Pos.</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sx</source>
        <translation>Sx</translation>
    </message>
    <message>
        <source>Sy</source>
        <translation>Sy</translation>
    </message>
    <message>
        <source>Sz</source>
        <translation>Sz</translation>
    </message>
    <message>
        <source>object %1</source>
        <translation>Objekt %1</translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation>%1 umbenennen</translation>
    </message>
    <message>
        <source>Change %1 of %2</source>
        <translation>%1 von %2 ändern</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Move %n objects</source>
        <translation>
            <numerusform>%n Objekt verschieben</numerusform>
            <numerusform>%n Objekte verschieben</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Rename objects as saved</source>
        <translation>Objekte wie gespeichert umbenennen</translation>
    </message>
    <message>
        <source>the file holds no object count</source>
        <translation>die Datei enthält keine Objektanzahl</translation>
    </message>
    <message>
        <source>the object count &quot;%1&quot; is not a number</source>
        <translation>die Objektanzahl „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the object count %1 is outside 0 to %2</source>
        <translation>die Objektanzahl %1 liegt außerhalb von 0 bis %2</translation>
    </message>
    <message>
        <source>the count line holds &quot;%1&quot; after the object count</source>
        <translation>die Zeile der Anzahl enthält „%1“ nach der Objektanzahl</translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 object lines</source>
        <translation>die Datei endet nach %1 ihrer %2 Objektzeilen</translation>
    </message>
    <message>
        <source>object line %1 holds neither a space nor a tab</source>
        <translation>Objektzeile %1 enthält weder ein Leerzeichen noch einen Tabulator</translation>
    </message>
    <message>
        <source>the file ends before the seven numbers of object %1</source>
        <translation>die Datei endet vor den sieben Zahlen von Objekt %1</translation>
    </message>
    <message>
        <source>the number &quot;%1&quot; of object %2 is too large</source>
        <translation>die Zahl „%1“ von Objekt %2 ist zu groß</translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, too large for a tile definition</source>
        <translation>die Datei ist größer als %1 Bytes, zu groß für eine Kacheldefinition</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>cannot read the file (%1)</source>
        <translation>die Datei lässt sich nicht lesen (%1)</translation>
    </message>
    <message>
        <source>%1: no file name given</source>
        <translation>%1: kein Dateiname angegeben</translation>
    </message>
    <message numerus="yes">
        <source>%n spheres</source>
        <translation>
            <numerusform>%n Kugel</numerusform>
            <numerusform>%n Kugeln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lights</source>
        <translation>
            <numerusform>%n Licht</numerusform>
            <numerusform>%n Lichter</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thermals</source>
        <translation>
            <numerusform>%n Thermik</numerusform>
            <numerusform>%n Thermiken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smokes</source>
        <translation>
            <numerusform>%n Rauchquelle</numerusform>
            <numerusform>%n Rauchquellen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arrays</source>
        <translation>
            <numerusform>%n Reihe</numerusform>
            <numerusform>%n Reihen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roads</source>
        <translation>
            <numerusform>%n Straße</numerusform>
            <numerusform>%n Straßen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patches</source>
        <translation>
            <numerusform>%n Fläche</numerusform>
            <numerusform>%n Flächen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other objects</source>
        <translation>
            <numerusform>%n anderes Objekt</numerusform>
            <numerusform>%n andere Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>no objects</source>
        <translation>keine Objekte</translation>
    </message>
</context>
<context>
    <name>TileUsageView</name>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>No map is loaded.</source>
        <translation>Keine Karte geladen.</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>unused</source>
        <translation>unbenutzt</translation>
    </message>
    <message>
        <source>Cells hold %1, but no file of the palette shows it</source>
        <translation>Zellen enthalten %1, aber keine Datei der Palette zeigt ihn</translation>
    </message>
    <message>
        <source>%1: %2 values in use</source>
        <translation>%1: %2 Werte in Gebrauch</translation>
    </message>
    <message>
        <source>, %1 entries unused</source>
        <translation>, %1 Einträge unbenutzt</translation>
    </message>
    <message>
        <source>, %1 without a file</source>
        <translation>, %1 ohne Datei</translation>
    </message>
</context>
<context>
    <name>ToolActions</name>
    <message>
        <source>%1 (%2): %3</source>
        <translation>%1 (%2): %3</translation>
    </message>
    <message>
        <source>Smaller Brush</source>
        <translation>Kleinerer Pinsel</translation>
    </message>
    <message>
        <source>Larger Brush</source>
        <translation>Größerer Pinsel</translation>
    </message>
    <message>
        <source>Paint With Copied Block</source>
        <translation>Mit kopiertem Block malen</translation>
    </message>
    <message>
        <source>The Brush paints the copied block at each step (Shift: on the block&apos;s grid)</source>
        <translation>Der Pinsel malt bei jedem Schritt den kopierten Block (Umschalt: im Raster des Blocks)</translation>
    </message>
</context>
<context>
    <name>View3DWindow</name>
    <message>
        <source>Shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>The objects cast shadows in the sunlight</source>
        <translation>Die Objekte werfen Schatten im Sonnenlicht</translation>
    </message>
    <message>
        <source>Smooth Edges</source>
        <translation>Glatte Kanten</translation>
    </message>
    <message>
        <source>Edges drawn without steps (multisampling)</source>
        <translation>Kanten ohne Treppenstufen gezeichnet (Multisampling)</translation>
    </message>
    <message>
        <source>OpenGL here has no multisampling</source>
        <translation>OpenGL hat hier kein Multisampling</translation>
    </message>
    <message>
        <source>it is turned off (GROUNDLOOM_NO_OPENGL is set)</source>
        <translation>es ist abgeschaltet (GROUNDLOOM_NO_OPENGL ist gesetzt)</translation>
    </message>
    <message>
        <source>the %1 platform has no OpenGL</source>
        <translation>die Plattform %1 hat kein OpenGL</translation>
    </message>
    <message>
        <source>no OpenGL context could be made on the %1 platform</source>
        <translation>auf der Plattform %1 ließ sich kein OpenGL-Kontext anlegen</translation>
    </message>
    <message>
        <source>only OpenGL%1 %2.%3 is available</source>
        <translation>nur OpenGL%1 %2.%3 ist verfügbar</translation>
    </message>
    <message>
        <source>The 3D view needs OpenGL 3.3: %1.</source>
        <translation>Die 3D-Ansicht braucht OpenGL 3.3: %1.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ausgangsposition</translation>
    </message>
    <message>
        <source>Fly mode</source>
        <translation>Flugmodus</translation>
    </message>
    <message>
        <source>W, A, S, D, Q and E move the eye, a left drag looks around</source>
        <translation>W, A, S, D, Q und E bewegen das Auge, Ziehen mit links schaut umher</translation>
    </message>
    <message>
        <source>Follow map window</source>
        <translation>Dem Kartenfenster folgen</translation>
    </message>
    <message>
        <source>Highlight current tile</source>
        <translation>Aktuelle Kachel hervorheben</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>3D View - %1</source>
        <translation>3D-Ansicht - %1</translation>
    </message>
    <message>
        <source>Cannot draw: %1</source>
        <translation>Zeichnen nicht möglich: %1</translation>
    </message>
    <message>
        <source>Centre %1, %2   %3 triangles, %4 lights</source>
        <translation>Mitte %1, %2   %3 Dreiecke, %4 Lichter</translation>
    </message>
    <message>
        <source>   Fly mode</source>
        <translation>   Flugmodus</translation>
    </message>
    <message>
        <source>The 3D view cannot be loaded: %1.</source>
        <translation>Die 3D-Ansicht lässt sich nicht laden: %1.</translation>
    </message>
</context>
<context>
    <name>WarningBar</name>
    <message>
        <source>Dismiss this message</source>
        <translation>Diese Meldung schließen</translation>
    </message>
</context>
<context>
    <name>Workspace</name>
    <message>
        <source>Tile Editor</source>
        <translation>Kacheleditor</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Tile Usage</source>
        <translation>Kachelverwendung</translation>
    </message>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
</context>
<context>
    <name>geo::GeoreferenceDialog</name>
    <message>
        <source>Georeference</source>
        <translation>Georeferenz</translation>
    </message>
    <message>
        <source>From &amp;Data File…</source>
        <translation>Aus &amp;Datendatei…</translation>
    </message>
    <message>
        <source>&amp;Coordinate system</source>
        <translation>&amp;Koordinatensystem</translation>
    </message>
    <message>
        <source>Corner of cell (0, 0), &amp;east</source>
        <translation>Ecke der Zelle (0, 0), &amp;Ost</translation>
    </message>
    <message>
        <source>Corner of cell (0, 0), &amp;north</source>
        <translation>Ecke der Zelle (0, 0), &amp;Nord</translation>
    </message>
    <message>
        <source>Cell &amp;size (m)</source>
        <translation>&amp;Zellgröße (m)</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Georeference from a data file&apos;s extent</source>
        <translation>Georeferenz aus der Ausdehnung einer Datendatei</translation>
    </message>
</context>
<context>
    <name>geo::ImportDialog</name>
    <message>
        <source>Import Geodata</source>
        <translation>Geodaten importieren</translation>
    </message>
    <message>
        <source>File or layer</source>
        <translation>Datei oder Ebene</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation>Dateien &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Data files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source>&amp;Whole data</source>
        <translation>&amp;Gesamte Daten</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>Bounds</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>%1 x %1 cells</source>
        <translation>%1 x %1 Zellen</translation>
    </message>
    <message>
        <source> m</source>
        <translation> m</translation>
    </message>
    <message>
        <source>From the bounds</source>
        <translation>Aus den Grenzen</translation>
    </message>
    <message>
        <source>New maps</source>
        <translation>Neue Karten</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>Grö&amp;ße</translation>
    </message>
    <message>
        <source>&amp;Cell size</source>
        <translation>&amp;Zellgröße</translation>
    </message>
    <message>
        <source>Preview the import to see it here</source>
        <translation>Eine Vorschau des Imports zeigt ihn hier</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The mapping changed: preview again</source>
        <translation>Die Zuordnung hat sich geändert: neue Vorschau</translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation>Ausgelassen: %1</translation>
    </message>
    <message>
        <source>Import geodata</source>
        <translation>Geodaten importieren</translation>
    </message>
    <message>
        <source>Geodata (*.osm *.pbf *.geojson *.json *.shp *.gpkg *.tif *.tiff)|*.osm;*.pbf;*.geojson;*.json;*.shp;*.gpkg;*.tif;*.tiff|All files (*)|*</source>
        <translation>Geodaten (*.osm *.pbf *.geojson *.json *.shp *.gpkg *.tif *.tiff)|*.osm;*.pbf;*.geojson;*.json;*.shp;*.gpkg;*.tif;*.tiff|Alle Dateien (*)|*</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>%1 wird gelesen…</translation>
    </message>
    <message>
        <source>cannot be imported</source>
        <translation>lässt sich nicht importieren</translation>
    </message>
    <message>
        <source>vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1, %2 x %3 pixels</source>
        <translation>%1, %2 x %3 Pixel</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>nicht gezählt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln features</source>
        <translation>
            <numerusform>%Ln Objekt</numerusform>
            <numerusform>%Ln Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>The bounds are empty: west must lie below east and south below north</source>
        <translation>Die Grenzen sind leer: West muss unter Ost und Süd unter Nord liegen</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Import läuft…</translation>
    </message>
    <message>
        <source>Applied: the maps, their georeference and the record of the import are written</source>
        <translation>Angewendet: die Karten, ihre Georeferenz und das Protokoll des Imports sind geschrieben</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Angewendet</translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation>Wird angehalten…</translation>
    </message>
    <message>
        <source>%1: %2 cells to change</source>
        <translation>%1: %2 Zellen zu ändern</translation>
    </message>
    <message>
        <source>, %1 changed by hand kept</source>
        <translation>, %1 von Hand geänderte behalten</translation>
    </message>
    <message>
        <source>, %1 changed by both (kept as yours, shown in magenta)</source>
        <translation>, %1 von beiden geändert (Ihre Fassung behalten, magenta gezeigt)</translation>
    </message>
    <message>
        <source>%1 cells of objects by the rules of %2%3</source>
        <translation>%1 Zellen mit Objekten durch die Regeln von %2%3</translation>
    </message>
    <message>
        <source> (made from the mapping)</source>
        <translation> (aus der Zuordnung erstellt)</translation>
    </message>
    <message>
        <source>Nothing written:
%1</source>
        <translation>Nichts geschrieben:
%1</translation>
    </message>
    <message>
        <source>Stopped: nothing written</source>
        <translation>Angehalten: nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>geo::ImportSession</name>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Nothing to apply: preview the import first</source>
        <translation>Nichts anzuwenden: zuerst eine Vorschau des Imports</translation>
    </message>
</context>
<context>
    <name>geo::MappingTable</name>
    <message>
        <source>Known once previewed</source>
        <translation>Nach der Vorschau bekannt</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation>Texturbild</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Cells</source>
        <translation>Zellen</translation>
    </message>
    <message>
        <source>Swatch &quot;%1&quot;: give one number from 1 to 200, or -</source>
        <translation>Texturbild „%1“: eine Zahl von 1 bis 200 oder - angeben</translation>
    </message>
    <message>
        <source>Tiles &quot;%1&quot;: give numbers from 1 to 200 (&quot;9,27-29&quot;), or -</source>
        <translation>Kacheln „%1“: Zahlen von 1 bis 200 („9,27-29“) oder - angeben</translation>
    </message>
</context>
<context>
    <name>rules::BlockEditor</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Press Enter to rename</source>
        <translation>Zum Umbenennen Eingabe drücken</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Show over the map what the edited text would change</source>
        <translation>Über der Karte zeigen, was der geänderte Text ändern würde</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Groundloom</source>
        <translation>Groundloom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>rules::MaterialsDock</name>
    <message>
        <source>ground %1</source>
        <translation>Boden %1</translation>
    </message>
    <message>
        <source>%1 on %2 of cells</source>
        <translation>%1 auf %2 der Zellen</translation>
    </message>
    <message>
        <source>road of every road tile</source>
        <translation>Straße aus jeder Straßenkachel</translation>
    </message>
    <message>
        <source>road of %1 pieces</source>
        <translation>Straße aus %1 Stücken</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>Palette entry (no material)</source>
        <translation>Paletteneintrag (kein Material)</translation>
    </message>
    <message>
        <source>Suggested from the scenery&apos;s own files: an edit keeps them in scenery.rules.</source>
        <translation>Aus den eigenen Dateien der Szenerie vorgeschlagen: eine Änderung hält sie in scenery.rules fest.</translation>
    </message>
    <message>
        <source>Load a scenery to paint with its materials.</source>
        <translation>Laden Sie eine Szenerie, um mit ihren Materialien zu malen.</translation>
    </message>
    <message>
        <source>Written to %1.</source>
        <translation>In %1 geschrieben.</translation>
    </message>
    <message>
        <source>Delete the material %1?</source>
        <translation>Das Material %1 löschen?</translation>
    </message>
    <message>
        <source>It goes from %1; what it painted stays.</source>
        <translation>Es wird aus %1 entfernt; was es gemalt hat, bleibt.</translation>
    </message>
    <message>
        <source>The scenery has no swatch for a material&apos;s ground.</source>
        <translation>Die Szenerie hat kein Texturbild für den Boden eines Materials.</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>New material %1</source>
        <translation>Neues Material %1</translation>
    </message>
</context>
<context>
    <name>rules::ProblemsDock</name>
    <message>
        <source>Fix</source>
        <translation>Beheben</translation>
    </message>
    <message>
        <source>Mend every broken road join with the Road tool&apos;s pieces, as one step</source>
        <translation>Jeden unterbrochenen Straßenanschluss mit den Stücken des Straßen-Werkzeugs ausbessern, in einem Schritt</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Erneut prüfen</translation>
    </message>
    <message>
        <source>Broken road join</source>
        <translation>Unterbrochener Straßenanschluss</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 Problem</translation>
    </message>
    <message>
        <source>%1 problems</source>
        <translation>%1 Probleme</translation>
    </message>
    <message>
        <source>1 broken road join</source>
        <translation>1 unterbrochener Straßenanschluss</translation>
    </message>
    <message>
        <source>%1 broken road joins</source>
        <translation>%1 unterbrochene Straßenanschlüsse</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
</context>
<context>
    <name>rules::RulesDock</name>
    <message>
        <source>1 cell</source>
        <translation>1 Zelle</translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation>%1 Zellen</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Cells made</source>
        <translation>Gesetzte Zellen</translation>
    </message>
    <message>
        <source>New Rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>Apply Rules</source>
        <translation>Regeln anwenden</translation>
    </message>
    <message>
        <source>Apply the rules to the whole map again, as one step</source>
        <translation>Die Regeln erneut auf die ganze Karte anwenden, in einem Schritt</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Zone Brush</source>
        <translation>Zonenpinsel</translation>
    </message>
    <message>
        <source>Paint the chosen zone with Brush, Rectangle, Fill, Line and Road</source>
        <translation>Die gewählte Zone mit Pinsel, Rechteck, Füllen, Linie und Straße malen</translation>
    </message>
    <message>
        <source>New Zone</source>
        <translation>Neue Zone</translation>
    </message>
    <message>
        <source>No zone (takes cells out of theirs)</source>
        <translation>Keine Zone (nimmt Zellen aus ihrer heraus)</translation>
    </message>
    <message>
        <source>The rules follow every stroke.</source>
        <translation>Die Regeln folgen jedem Strich.</translation>
    </message>
    <message>
        <source>%1; the rules changed %2.</source>
        <translation>%1; die Regeln haben %2 geändert.</translation>
    </message>
    <message>
        <source>%1; the map already follows the rules.</source>
        <translation>%1; die Karte folgt den Regeln bereits.</translation>
    </message>
    <message>
        <source>%1 is on</source>
        <translation>%1 ist an</translation>
    </message>
    <message>
        <source>%1 is off</source>
        <translation>%1 ist aus</translation>
    </message>
    <message>
        <source>Written to %1</source>
        <translation>In %1 geschrieben</translation>
    </message>
    <message>
        <source>The edit would change no cell.</source>
        <translation>Die Änderung würde keine Zelle ändern.</translation>
    </message>
    <message>
        <source>The edit would place %1 and empty %2 (green and red over the map); Apply writes it.</source>
        <translation>Die Änderung würde %1 setzen und %2 leeren (grün und rot über der Karte); Anwenden schreibt sie.</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Umbenannt</translation>
    </message>
    <message>
        <source>Delete the rule %1?</source>
        <translation>Die Regel %1 löschen?</translation>
    </message>
    <message>
        <source>It goes from %1, and the cells it made with it.</source>
        <translation>Sie wird aus %1 entfernt, und mit ihr die Zellen, die sie gesetzt hat.</translation>
    </message>
    <message>
        <source>%1 deleted</source>
        <translation>%1 gelöscht</translation>
    </message>
    <message>
        <source>A rule places tiles: give a material objects first, or write the rule in %1.</source>
        <translation>Eine Regel setzt Kacheln: geben Sie zuerst einem Material Objekte, oder schreiben Sie die Regel in %1.</translation>
    </message>
    <message>
        <source>New rule</source>
        <translation>Neue Regel</translation>
    </message>
    <message>
        <source>New rule %1</source>
        <translation>Neue Regel %1</translation>
    </message>
    <message>
        <source>The rules changed %1.</source>
        <translation>Die Regeln haben %1 geändert.</translation>
    </message>
    <message>
        <source>The map already follows the rules.</source>
        <translation>Die Karte folgt den Regeln bereits.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
</context>
<context>
    <name>rules::RulesDocks</name>
    <message>
        <source>Zone brush: %1</source>
        <translation>Zonenpinsel: %1</translation>
    </message>
    <message>
        <source>Material: %1</source>
        <translation>Material: %1</translation>
    </message>
</context>
</TS>
