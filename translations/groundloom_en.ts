<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>GroundloomCli</name>
    <message numerus="yes">
        <source>%n numbers, 7 expected; the following values shift</source>
        <translation>
            <numerusform>%n number, 7 expected; the following values shift</numerusform>
            <numerusform>%n numbers, 7 expected; the following values shift</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: mended %Ln road ends by changing %2; %1 written</source>
        <translation>
            <numerusform>%1: mended %Ln road end by changing %2; %1 written</numerusform>
            <numerusform>%1: mended %Ln road ends by changing %2; %1 written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln cells the rules made no longer follow their rules, the first at column %2, row %3 (groundloom-cli rules applies them)</source>
        <translation>
            <numerusform>%1: %Ln cell the rules made no longer follows their rules, the first at column %2, row %3 (groundloom-cli rules applies them)</numerusform>
            <numerusform>%1: %Ln cells the rules made no longer follow their rules, the first at column %2, row %3 (groundloom-cli rules applies them)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: warning: the rules would place objects on %Ln more cells, the first at column %2, row %3 (groundloom-cli rules applies them)</source>
        <translation>
            <numerusform>%1: warning: the rules would place objects on %Ln more cell, the first at column %2, row %3 (groundloom-cli rules applies them)</numerusform>
            <numerusform>%1: warning: the rules would place objects on %Ln more cells, the first at column %2, row %3 (groundloom-cli rules applies them)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln problems found</source>
        <translation>
            <numerusform>%Ln problem found</numerusform>
            <numerusform>%Ln problems found</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %2: %Ln cells, the first at column %3, row %4</source>
        <translation>
            <numerusform>%1: %2: %Ln cell, the first at column %3, row %4</numerusform>
            <numerusform>%1: %2: %Ln cells, the first at column %3, row %4</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %Ln warnings</source>
        <translation>
            <numerusform>, %Ln warning</numerusform>
            <numerusform>, %Ln warnings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tile files</source>
        <translation>
            <numerusform>%Ln tile file</numerusform>
            <numerusform>%Ln tile files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln swatches</source>
        <translation>
            <numerusform>%Ln swatch</numerusform>
            <numerusform>%Ln swatches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation>
            <numerusform>%Ln cell</numerusform>
            <numerusform>%Ln cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%2): %Ln cells classified</source>
        <translation>
            <numerusform>%1 (%2): %Ln cell classified</numerusform>
            <numerusform>%1 (%2): %Ln cells classified</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells changed</source>
        <translation>
            <numerusform>%Ln cell changed</numerusform>
            <numerusform>%Ln cells changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Roads: %1 laid on %Ln cells</source>
        <translation>
            <numerusform>Roads: %1 laid on %Ln cell</numerusform>
            <numerusform>Roads: %1 laid on %Ln cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Objects: %Ln cells placed by the rules of %1%2</source>
        <translation>
            <numerusform>Objects: %Ln cell placed by the rules of %1%2</numerusform>
            <numerusform>Objects: %Ln cells placed by the rules of %1%2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %Ln conflicts (changed by hand and by the import; kept as yours, listed in %2 for review): %3</source>
        <translation>
            <numerusform>%1: %Ln conflict (changed by hand and by the import; kept as yours, listed in %2 for review): %3</numerusform>
            <numerusform>%1: %Ln conflicts (changed by hand and by the import; kept as yours, listed in %2 for review): %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln roads lack a piece: %1</source>
        <translation>
            <numerusform>%Ln road lacks a piece: %1</numerusform>
            <numerusform>%Ln roads lack a piece: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n conflicting changes: ours kept</source>
        <translation>
            <numerusform>%n conflicting change: ours kept</numerusform>
            <numerusform>%n conflicting changes: ours kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more regions (--json lists them all)
</source>
        <translation>
            <numerusform>... and %Ln more region (--json lists them all)
</numerusform>
            <numerusform>... and %Ln more regions (--json lists them all)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %Ln more value pairs (--json lists them all)
</source>
        <translation>
            <numerusform>... and %Ln more value pair (--json lists them all)
</numerusform>
            <numerusform>... and %Ln more value pairs (--json lists them all)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 -&gt; %2: %3 changed in %Ln regions
</source>
        <translation>
            <numerusform>%1 -&gt; %2: %3 changed in %Ln region
</numerusform>
            <numerusform>%1 -&gt; %2: %3 changed in %Ln regions
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MapModelText</name>
    <message numerus="yes">
        <source>%1 (%Ln cells)</source>
        <translation>
            <numerusform>%1 (%Ln cell)</numerusform>
            <numerusform>%1 (%Ln cells)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MapTool</name>
    <message numerus="yes">
        <source>%n cells</source>
        <translation>
            <numerusform>%n cell</numerusform>
            <numerusform>%n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road of %n cells</source>
        <translation>
            <numerusform>Road of %n cell</numerusform>
            <numerusform>Road of %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation>
            <numerusform>%Ln cell</numerusform>
            <numerusform>%Ln cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n cells by %1, %2: release to place them</source>
        <translation>
            <numerusform>Copy %n cell by %1, %2: release to place it</numerusform>
            <numerusform>Copy %n cells by %1, %2: release to place them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Move %n cells by %1, %2: release to place them</source>
        <translation>
            <numerusform>Move %n cell by %1, %2: release to place it</numerusform>
            <numerusform>Move %n cells by %1, %2: release to place them</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message numerus="yes">
        <source>%Ln cells</source>
        <translation>
            <numerusform>%Ln cell</numerusform>
            <numerusform>%Ln cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selection kept %n cell(s) from being painted: only selected cells change (Esc deselects)</source>
        <translation>
            <numerusform>The selection kept %n cell from being painted: only selected cells change (Esc deselects)</numerusform>
            <numerusform>The selection kept %n cells from being painted: only selected cells change (Esc deselects)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecoveryText</name>
    <message numerus="yes">
        <source>%n files have unsaved work</source>
        <translation>
            <numerusform>%n file has unsaved work</numerusform>
            <numerusform>%n files have unsaved work</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n recovery files were not offered</source>
        <translation>
            <numerusform>A recovery file was not offered</numerusform>
            <numerusform>%n recovery files were not offered</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TileText</name>
    <message numerus="yes">
        <source>Move %n objects</source>
        <translation>
            <numerusform>Move %n object</numerusform>
            <numerusform>Move %n objects</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spheres</source>
        <translation>
            <numerusform>%n sphere</numerusform>
            <numerusform>%n spheres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lights</source>
        <translation>
            <numerusform>%n light</numerusform>
            <numerusform>%n lights</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thermals</source>
        <translation>
            <numerusform>%n thermal</numerusform>
            <numerusform>%n thermals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n smokes</source>
        <translation>
            <numerusform>%n smoke</numerusform>
            <numerusform>%n smokes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n arrays</source>
        <translation>
            <numerusform>%n array</numerusform>
            <numerusform>%n arrays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n roads</source>
        <translation>
            <numerusform>%n road</numerusform>
            <numerusform>%n roads</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n patches</source>
        <translation>
            <numerusform>%n patch</numerusform>
            <numerusform>%n patches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other objects</source>
        <translation>
            <numerusform>%n other object</numerusform>
            <numerusform>%n other objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>geo::ImportDialog</name>
    <message numerus="yes">
        <source>%Ln features</source>
        <translation>
            <numerusform>%Ln feature</numerusform>
            <numerusform>%Ln features</numerusform>
        </translation>
    </message>
</context>
</TS>
