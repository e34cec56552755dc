#pragma once
// What a screen reader is told of a palette button: a radio button (one of
// the column is chosen at a time), checked while it is the chosen entry,
// named as the window names its entry ("Tile 001, p001.def: 3 spheres,
// 1 road") and described by its tooltip, both asked when they are read so
// that a palette of 200 reads no file before it is needed. Pressing it
// chooses the entry.
class QAccessibleInterface;
class QObject;
class QString;

// The factory QAccessible asks for the interface of a palette button;
// installed once, by the first palette button made.
QAccessibleInterface* palette_button_accessible(const QString& class_name, QObject* object);
