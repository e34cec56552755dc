#pragma once
// Alt mnemonics for every menu of a window, given without clashes: the
// menu bar's titles among themselves, each menu's entries among
// themselves. A letter marked by hand ("E&xit") is kept and counts as taken;
// every other entry gets the first free letter of its first word, else the
// first free first letter of a later word, else its first free letter.
// Entries whose text changes later (Undo's name of the step) get theirs
// again each time their menu opens.
#include <QChar>
#include <QString>

class QMenu;
class QMenuBar;

// The letter `text` marks with '&' ("&&" is a plain ampersand), or 0.
QChar mnemonic_of(const QString& text);

// Gives the entries of `menu` (not its submenus) their mnemonics.
void give_mnemonics(QMenu& menu);
// Gives the menu bar's titles, and every menu and submenu below them, their
// mnemonics now and whenever a menu is about to show.
void give_mnemonics(QMenuBar& bar);
