<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Groundloom

Groundloom creates and edits the sceneries of two flight simulators. A scenery is a folder: the object map obj.bmp, the texture map texture.bmp, and the tile files (p001.def …) and texture swatches (txt001.bmp …) around them.

The tool consists of three windows, which work together:
(1) the scenery design window, used to edit the obj.bmp file and to place custom tiles on it;
(2) the tile editor window, used to create and edit tile files and to show the objects they specify;
(3) the texture design window, used to edit the texture.bmp file, which assigns the scenery&apos;s custom textures to its cells.
Loading obj.bmp or texture.bmp loads the other map of the scenery too (File &gt; Open Scenery… takes the folder). A tile saved in the tile editor shows at once in the palette and on the map; a double click on a palette button opens its tile there. A right click on a palette button tells how many cells use it and offers to highlight or replace them. A file changed or removed by another program is loaded again when the window holds no unsaved work; otherwise a bar above the map says so and offers what to do.

Using the mouse:
tiles are moved by drag and drop from the column on the right to the main work area, or painted with the tools of the Tools menu;
pressing the left button and moving pans the picture (with the Pan tool; the middle button, or Space and the left button, pan with any tool);
pressing the right button and moving zooms it in or out, as the wheel does.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © 2026-2027 Groundloom developers

Groundloom is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).

Groundloom is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details. You should have received a copy of the GNU General Public License along with Groundloom. If not, see &lt;https://www.gnu.org/licenses/&gt;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (running with %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Built on %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groundloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file (it changed while it was opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a system file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file too large (%1 bytes; at most %2 bytes are read)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file too large (more than %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its owner could not be kept (only an administrator may give a file to another user): it was %1 and is now %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its group could not be kept (only a member of a group may give a file to it): it was %1 and is now %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was saved, but %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only (no one may write to it); it was not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot keep the file&apos;s mode (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to a system file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name is not valid UTF-8: cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of a folder on its path is not valid UTF-8: cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a broken link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a file: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a file: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConflictsDock</name>
    <message>
        <source>%1,%2 to %3,%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This region:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All regions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for all regions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 regions open (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroundBurner</name>
    <message>
        <source>GDAL could not burn the features (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroundloomCli</name>
    <message>
        <source>Picture to write; its extension (.png or .bmp) gives the format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the picture to write with -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the picture&apos;s name must end in .png or .bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--size %1: give WIDTHxHEIGHT, each 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws a map as the map window&apos;s full redraw shows it: each cell a square of
Z pixels in its colour, and above zoom 8 (16 for a texture map) the palette
picture of its value, found beside the map as the editor finds it.
Pictures are at most %1 x %1 pixels. One that shows at most 256 colours
(no cell pictures) is written with a palette, 8 bits a pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map file (obj.bmp or texture.bmp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels per cell, %1 to %2 (default 2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell at the picture&apos;s top-left corner (default 0,0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture size in pixels (default: the whole map).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A texture map: swatches txtNNN.bmp as cell pictures.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG compression, 0 (none) to 9 (smallest, slowest); default %1, the fastest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--zoom %1: give a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--origin %1: give COLUMN,ROW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--png-level %1: give a whole number from %2 to %3</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The object map (obj.bmp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture size in pixels (default 960x540).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the eye is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The point the eye looks at.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical field of view, %1 to %2 degrees (default 50).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 %2: give X,Y,Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--fov %1: give a number of degrees from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws a tile file as the tile editor shows it when it opens the file (top
view, nothing selected), or as the map window&apos;s palette shows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The only tile command.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tile file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The front view instead of the top view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The palette&apos;s thumbnail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture size in pixels (default %1x%2, thumbnails %3x%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown tile command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks a scenery folder: whether obj.bmp and texture.bmp (any case) read,
which values their cells use without a tile file or swatch, which tile
files and swatches do not read, every road end of obj.bmp that its
neighbour has no end to meet (a road that stops in the middle of an edge),
whether scenery.rules and obj.marks read, and which cells the rules made no
longer follow their rules. Exit code 1 when anything was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenery folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the findings as JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mends the broken road joins as the Road tool joins roads, writes
obj.bmp as the editor saves it, and says what it could not mend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws MAP as the map window shows it (PNG or BMP by OUT&apos;s extension).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the scenery of MAP as the 3D view shows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws a tile file as the tile editor or the palette shows it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks the maps, tile files, swatches, road joins and rules of a scenery folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the tile files of a scenery folder: objects and road ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edits the cells of a map as the map windows&apos; tools do.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applies the scenery&apos;s rules to its object map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tells what changed between two maps or two tile files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merges two versions of a map or a tile file, as git&apos;s merge driver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the git settings that merge and diff sceneries with these two.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imports geodata (OpenStreetMap, GIS vectors, land cover, photos) into a scenery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 COMMAND [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and checks of Groundloom sceneries, without the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help; COMMAND --help shows a command&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit codes: 0 done, 1 problems found or output not written, 2 wrong command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object %1 (%2): %3 would draw it far beyond its cell; the pictures draw it cut back to a few tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n numbers, 7 expected; the following values shift</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>nothing mended: %1 does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: mended %Ln road ends by changing %2; %1 written</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: could not mend column %2, row %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln cells the rules made no longer follow their rules, the first at column %2, row %3 (groundloom-cli rules applies them)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the rules would place objects on %Ln more cells, the first at column %2, row %3 (groundloom-cli rules applies them)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a folder (a file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenery %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems found</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: does not read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels, %4 x %4 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value %1 has no tile file (only 1 to 200 have one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value %1 has no swatch (only 1 to 200 have one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value %1 has no tile file %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>value %1 has no swatch %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2: %Ln cells, the first at column %3, row %4</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no obj.bmp or texture.bmp in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no problems found</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>, %Ln warnings</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2; %3%4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln tile files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln swatches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>expected 1 argument, got %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 arguments, got %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 %2 --help&apos; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the name must end in .png or .bmp</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 diff --help&apos; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--textconv takes one FILE and no other option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give two files A and B, got %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--picture draws maps only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a map and %2 a tile file: only files of one kind compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no cell coordinate (-32768 to 32767)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tile file beside the map has a road that leaves its cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: give %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLUMN,ROW,WIDTH,HEIGHT=VALUE (width and height at least 1, value 0 to 255 or A|B|C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1,R1,C2,R2=VALUE (value 0 to 255 or A|B|C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COLUMN,ROW=VALUE (value 0 to 255 or A|B|C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OLD=NEW (values 0 to 255)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C1,R1,C2,R2[,C3,R3...] (the cells of a polyline, at least two)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no edit</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--seed %1: give a whole number from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one MAP, got %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the map to write with -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at least one edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georeference: %1, cells of %2 m, cell (0, 0) from %3 E %4 N%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (new)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area: columns %1 to %2, rows %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 features near the scenery: %3 ground, %4 roads, %5 left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %Ln cells classified</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>new, </source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells changed</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 changed by hand kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Roads: %1 laid on %Ln cells</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Objects: %Ln cells placed by the rules of %1%2</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (made from the mapping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln conflicts (changed by hand and by the import; kept as yours, listed in %2 for review): %3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitudes and latitudes (WGS 84) to import within; for new maps the square they are made over (default: the data&apos;s extent).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New maps&apos; cells a side: a power of two, 16 to 1024 (default 1024).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New maps&apos; cell size in metres (default: the square over the bounds divided by the side).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines that replace lines of the default mapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the mapping the import would use, and nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The seed of the rules that place the objects (default: the rules file&apos;s own), so that every run places the same.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenery folder (its tiles and swatches, maps or not).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data files; none with --print-mapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the SCENERY folder and the DATA files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at least one DATA file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bounds %1: give WEST,SOUTH,EAST,NORTH in degrees, west below east and south below north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--side %1: give a power of two from 16 to 1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--cell-size %1: give metres, more than 0 and at most 100000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln roads lack a piece: %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1: the old conflict list could not be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 conflict: each holds ours&apos; value</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n conflicting changes: ours kept</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2; listed in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give BASE, OURS and THEIRS, got %1 files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the file to write with -o OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2; nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines for .gitattributes (commit it with the scenery):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A line for .gitignore (the conflict lists a merge leaves beside a file):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands for each clone (add --global for all of yours):</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>git-setup takes no file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels is too large (at most %3 x %3): give a smaller --zoom or a --size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--eye and --at are the same point: there is no direction to look in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>render3d needs OpenGL 3.3, which cannot be had here (%1); on a machine without a GPU, Mesa&apos;s EGL and llvmpipe drivers give it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no %2 in this folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rule &quot;%1&quot;: %2, the first at column %3, row %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 emptied: no rule places there any more, the first at column %2, row %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no %2 in this folder: write the scenery&apos;s materials and rules there first</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenery folder (obj.bmp, texture.bmp, scenery.rules).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chooses with seed N (0 to 4294967295) instead of the rules
file&apos;s own seed; the file is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes nothing: says per rule how many cells it would change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 would change; nothing written (--dry-run).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to change: the maps follow their rules.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed; %2 and %3 written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>does not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; roads leave %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the tile files of a scenery folder as the map window&apos;s palette finds
them (beside the map, in models/ and ../../models/, names in any case):
each file&apos;s objects by kind and where its roads leave its cell. Edges are
north (the row above on the map), east, south and west; a position along an
edge runs from 0 to 1, west to east or south to north. Exit code 1 when the
folder cannot be listed or a file does not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenery folder (the one that holds obj.bmp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes the list as one JSON object; an error too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1,%2 to %3,%4 (%5 x %6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more regions (--json lists them all)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more value pairs (--json lists them all)
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>at %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 hold the same map
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2: the maps differ in size (%3 x %4 and %5 x %6); their cells are not compared
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 -&gt; %2: %3 changed in %Ln regions
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>region %1: %2 in %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3 in %4
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour %1: %2 -&gt; %3
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other bytes of the files differ (the headers, the row padding, what follows the pixels or where the cells are kept)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 hold the same objects, written differently (line ends, the form of numbers or what follows the objects)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 hold the same objects
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 -&gt; %2: %3 removed, %4 added, %5 changed%6
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the objects in another order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 -&gt; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (now %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapFileText</name>
    <message>
        <source>bit fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alpha bit fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>method %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file too large (%1 bytes; a map file is at most %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a BMP file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncated BMP header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncated BMP header (%1-byte header, file has %2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported BMP header (%1 bytes): the info header size of a BMP is 12, 16, 40, 52, 56, 64, 108 or 124</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not an 8-bit BMP (%1 bits per pixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compressed BMP (%1) is not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width %1 is outside 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>height %1 is outside 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour table of %1 entries (at most 256)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel data offset %1 lies inside the headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel data offset %1 lies inside the colour table (%2 entries, up to byte %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixel data offset %1 lies past the end of the file (%2 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>truncated (pixel data needs %1 bytes, file has %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no map is loaded, nothing to save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapModelText</name>
    <message>
        <source>cell block too short: %1 bytes, a header takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a Groundloom cell block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell block of %1 x %2 cells: each side must be 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell block of %1 x %2 cells carries %3 values instead of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell block of %1 x %2 cells with a mask carries %3 bytes instead of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell block mask sets bits beyond its %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell block mask keeps no cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot undo %1: it changed the other map too, which was changed since. Undo those changes there first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot redo %1: its changes to the other map are gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot redo %1: it changed the other map too, which was changed since.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 (%Ln cells)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapTool</name>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser %1 × %1 clears to 000 ([ ] size)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush paints the copied block %1 × %2 (Shift: on its grid; Ctrl+B: back to %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush %1 × %1 paints %2 ([ ] size, Shift+click: a line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to paint the current entry; [ and ] change the size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to clear cells to the blank entry; [ and ] change the size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the editable square (%1 x %1 cells)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>outside the editable square (%1 x %1 cells; the %2 x %3 picture leaves columns 0 to %4, rows 0 to %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to flood a region with the current entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill: a click floods with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n cells</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Line from %1, %2 with %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line: drag to paint a straight line of %1 (brush size %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to paint a straight line with the brush&apos;s size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan: drag moves the map, a click picks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to move the map; a click picks the cell&apos;s entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a cell to make its entry current (Alt+click in any painting tool)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick: a click takes the cell&apos;s entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle: drag to fill with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to fill a rectangle with the current entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tile of the palette has a road that leaves its cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Road of %n cells</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Road: drag through cells to lay a road; its pieces join by themselves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag through cells to lay a road whose pieces join by themselves</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste %1: a click places it, Esc drops it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected %1 at %2, %3 (drag it to move, Alt+drag to copy; Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select: drag over cells (Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to select cells to copy, cut or clear (Shift adds, Ctrl removes); drag the selection to move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Copy %n cells by %1, %2: release to place them</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n cells by %1, %2: release to place them</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Copy Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Same: a click selects every cell of its value (Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic wand: a click selects the region of its value (Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected %1 (drag it to move, Alt+drag to copy; Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select the region of one value (Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select every cell of the map holding that value (Shift adds, Ctrl removes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeText</name>
    <message>
        <source>the conflict list is for a map of %1 x %2 cells, this map has %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Ours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take Theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a conflict list (%1 at byte %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a conflict list (no &quot;format&quot;: &quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a conflict list of version %1, which this version of Groundloom does not know</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not the conflict list of a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the map&apos;s size %1 x %2 is outside 1 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conflict %1 is malformed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its cells lie outside the map, twice or out of order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 bytes, too large for a conflict list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both sides added the file, differently: there is no base to merge from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the three files are not all maps or all tile files (the base is %1, ours %2, theirs %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tile file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the colour table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row padding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bytes after the pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2, pixels at byte %3, %4 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the maps differ in size or layout (ours %1, %2 %3): only a map of one size merges cell by cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>both sides changed %1, differently: it cannot be merged cell by cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file too large (a map file is at most %1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the merged tile would hold %1 objects, more than the %2 of a tile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>could not write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not encode the picture (out of memory?)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>land cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecoveryText</name>
    <message>
        <source>not a recovery file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its header names a file larger than a file of its kind can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy of the file it started from is cut short or damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no file now (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not read as a %2 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore brings them back into %1 as unsaved changes, one step that Undo takes back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed since, by another program: Restore shows the %2 as it was with the changes, unsaved, for Save As… to write elsewhere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Restore shows the %2 as it was with the changes, as a new unsaved %2 that only Save As… writes, where you choose.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last change was cut short and is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later changes were not kept (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes made after %1 were not kept (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has unsaved changes that were not saved. Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has unsaved changes from %2 that were not saved. Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file has unsaved work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files have unsaved work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groundloom ended before this work was saved. Review… lists it, to restore or discard each file; Later keeps it for the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is gone: restored as a new %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file now: restored as a new %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recovery file was not offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 recovery files were not offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be locked for editing: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one window edits a file at a time. Open it read-only, to look at it or to write a copy with Save As…?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another window or program could then edit it at the same time, unseen. Open it read-only, to look at it or to write a copy with Save As…, or edit it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk holding %1 is full (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not write the recovery file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved work is no longer kept: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than a recovery file can be (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file it names is no absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not the key of the file it names (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an empty file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of something else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lock of %1 (%2) was %3, not a lock: it was replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder to keep locks in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no lock file can be made in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Groundloom (process %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RulesText</name>
    <message>
        <source>mark %1 is none that Groundloom writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run is longer than a map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a run of no cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs of more cells than the map has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>runs of %1 cells for a map of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a mark file (it does not begin with GLMARKS1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made for a map of %1 x %2 cells, not %3 x %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a map of %1 x %2 cells is larger than any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its checksum does not match: the file is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more bytes after its layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open the file (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asphalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs at least one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a weight is only given where something is placed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a weight is a whole number from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no %2 (%3 to %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a range goes from the lower value to the higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a range takes no weight; give its values one by one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no zone %1 (declare it first: &quot;zone %1 NAME&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the weights add up to more than 1000000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;density&quot; takes one share, as 0.6 or 60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no density: give a share from 0 to 1, as 0.6 or 60%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>say what to look for: road, outside, ground VALUES, object VALUES or zone VALUES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; takes no values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: look for road, outside, ground VALUES, object VALUES or zone VALUES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the radius in cells, 1 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no radius: give a whole number of cells, 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a radius of %1 cells is beyond the %2 a rule may look</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the material&apos;s ground is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the material&apos;s objects are given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a material has (ground, objects, road, density)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write &quot;at %1 COUNT within RADIUS ...&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no count of cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells are more than the %2 around a cell within %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rule&apos;s tiles are given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;off&quot; takes nothing after it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no condition or part of a rule (ground, zone, near, not near, at least, at most, place, density, off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the seed is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the seed as one whole number from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write &quot;zone NUMBER NAME&quot; with a number from 1 to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone %1 needs a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone %1 is declared twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is already a material &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is already a rule &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a rules file: it must begin with &quot;%1 %2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the first line as &quot;%1 %2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rules format %1; this Groundloom reads format %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; outside a material or rule (begin one with &quot;material NAME&quot; or &quot;rule NAME&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>material &quot;%1&quot; lays nothing: give its ground, objects or road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rule &quot;%1&quot; places nothing: give its tiles with &quot;place&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>larger than %1 KiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty: a rules file begins with &quot;%1 %2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tile %1 has no tile file %2 in this scenery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>texture %1 has no swatch %2 in this scenery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scenery</name>
    <message>
        <source>The texture window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scenery window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has unsaved changes to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the %1 of this scenery there too?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save, Then Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmallFile</name>
    <message>
        <source>%1: too large for %2 (more than %3 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Usage: groundloom [options] [MAP | FILE.def | FOLDER]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groundloom: an editor for the object map, texture map and tile files of a scenery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to open at start: a map (obj.bmp or texture.bmp) in its window, a tile file (.def) in the tile editor, or a scenery folder, both of its maps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;groundloom --help&apos; for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give at most one map, tile file or folder, not %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerrainText</name>
    <message>
        <source>no tile joins %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the palette has no road tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: used %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>column %1, row %2: %3&apos;s road ends on its %4 edge, where column %5, row %6 (%7) has no end to meet it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no road tile meets %1 on its %2 edge at the same place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextureText</name>
    <message>
        <source>cannot be read as a picture (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read as a picture (%1 x %2 pixels, more than the %3 x %3 of a swatch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileDocument</name>
    <message>
        <source>no definition of it reads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileEditWindow</name>
    <message>
        <source>The unsaved changes of %1 kept in %2 cannot be read%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The unsaved changes of %1 cannot be restored: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored the unsaved changes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored the unsaved changes of %1, which was changed since: Save As… writes them elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no 3D view in this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message>
        <source>Contents of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %n objects</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename objects as saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no object count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the object count &quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the object count %1 is outside 0 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the count line holds &quot;%1&quot; after the object count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends after %1 of its %2 object lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>object line %1 holds neither a space nor a tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends before the seven numbers of object %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the number &quot;%1&quot; of object %2 is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is larger than %1 bytes, too large for a tile definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the file (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n spheres</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lights</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thermals</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smokes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arrays</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roads</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patches</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other objects</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>no objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolActions</name>
    <message>
        <source>%1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>View3DWindow</name>
    <message>
        <source>Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The objects cast shadows in the sunlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edges drawn without steps (multisampling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenGL here has no multisampling</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo</name>
    <message>
        <source>vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>land cover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 appeared since the import began: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds conflicts still to review: review them in the editor (or remove it) before importing again; nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed on disk since the import read it: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its coordinate system is not one PROJ knows (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no coordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no way to longitude and latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no coordinate system given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinate system &quot;%1&quot; is not one PROJ knows (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinate system %1 is not projected: a scenery&apos;s cells are measured in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the coordinate system %1 measures in %2, not metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bounds are empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bounds cannot be projected into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 E %2 N m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 · %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not GDAL&apos;s side file (%2): it is left as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no PAMDataset element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GDAL&apos;s side file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a world file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a world file (six numbers, one a line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the map is turned or its cells are not square (Groundloom&apos;s cells are square, north up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 places the map, but %2, which names its coordinate system, is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: names no coordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repeats line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: more than %2 classes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: swatch %2: the scenery has no swatch %3 that reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: tile %2: the scenery has no tile file %3 that reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>class %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>roads: tile %1: %2 has no road that leaves its cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a map&apos;s cells are missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a map&apos;s cells are not %1 x %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a record of an import (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a record of an import in a format this version reads (&quot;%1&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its georeference is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its side is no power of two from 1 to 1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its seed is no whole number from 0 to 4294967295</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a record of an import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: GDAL could not warp it onto the scenery (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: GDAL could not read what it warped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>way %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relation %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>node %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feature %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> near %1° %2, %3° %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: layer %2: its coordinates cannot be put into the scenery&apos;s (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: layer %2, %3: %4%5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the polygon is not valid (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its outline crosses itself, or its rings overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be put into the scenery&apos;s coordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: GDAL cannot read it through (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all its data lies outside the scenery&apos;s area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::GeoFrame</name>
    <message>
        <source>the cell size must be a positive number of metres and the corner finite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no way from %1 to longitude and latitude (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PROJ found none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::GeoSource</name>
    <message>
        <source>%1: too large to import (%2; at most %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: GDAL cannot read it (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no driver knows the format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its coordinate system is not one PROJ knows (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: layer %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: it is not placed on the Earth (no geotransform)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no layer and no raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: GDAL cannot read it through (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its extent cannot be put into other coordinates (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::GeoreferenceDialog</name>
    <message>
        <source>Georeference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From &amp;Data File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner of cell (0, 0), &amp;east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner of cell (0, 0), &amp;north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell &amp;size (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Georeference from a data file&apos;s extent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::GeoreferenceForm</name>
    <message>
        <source>%1 &quot;%2&quot; is no number of metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scenery has no map to tie to the Earth yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::ImportDialog</name>
    <message>
        <source>Import Geodata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File or layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the import to see it here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;pply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mapping changed: preview again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import geodata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geodata (*.osm *.pbf *.geojson *.json *.shp *.gpkg *.tif *.tiff)|*.osm;*.pbf;*.geojson;*.json;*.shp;*.gpkg;*.tif;*.tiff|All files (*)|*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 x %3 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bounds are empty: west must lie below east and south below north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied: the maps, their georeference and the record of the import are written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 cells to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 changed by hand kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 changed by both (kept as yours, shown in magenta)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells of objects by the rules of %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (made from the mapping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing written:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: nothing written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::ImportSession</name>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to apply: preview the import first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::ImportWork</name>
    <message>
        <source>no such folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no data file given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 are not of one size (%3 and %4 cells a side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scenery&apos;s maps are %1 cells a side: a side is only given for new maps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (remove it to import anew)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records an import into maps that are gone: this import starts anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: recorded for maps of %2 cells a side, but they are of %3 (remove it to import anew)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the data has no extent to place the scenery on: give the bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the scenery is tied to the Earth already: its side and cell size stay as they are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bounds lie outside the scenery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2° E, %3 to %4° N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: holds no data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: all its data lies outside the bounds (%2; the scenery&apos;s area is %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nothing in it matches the mapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composing the ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the mapping gives a photo no swatch: left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the import&apos;s cells do not fit the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::LineReader</name>
    <message>
        <source>give %1 and one list of numbers (&quot;7,8,14-26&quot; or &quot;-&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no list of numbers from 1 to 200 (&quot;7,8,14-26&quot; or &quot;-&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown line &quot;%1&quot; (class, match, raster, roads or photo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a raster value cannot be a road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown class &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give the class&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no class name (small letters, digits, &apos;-&apos; and &apos;_&apos;; not &quot;road&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>swatch &quot;%1&quot;: give one number from 1 to 200, or -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiles &quot;%1&quot;: give numbers from 1 to 200 (&quot;9,27-29&quot;), or -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown word &quot;%1&quot; (swatch or tiles)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give match KEY=VALUE TARGET [lines] (TARGET a class, road or -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no KEY=VALUE (VALUE * for any)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give raster VALUE TARGET (a whole number, then a class or -)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::MappingTable</name>
    <message>
        <source>Known once previewed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swatch &quot;%1&quot;: give one number from 1 to 200, or -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiles &quot;%1&quot;: give numbers from 1 to 200 (&quot;9,27-29&quot;), or -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>geo::PhotoBand</name>
    <message>
        <source>%1: GDAL could not read what it warped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
