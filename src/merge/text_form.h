#pragma once
// A scenery file as text, for `git diff` to show through a textconv
// driver: a map as its size, its colour table and one line a row of cells
// (runs of one value written "VALUE*COUNT"), so that a changed cell shows
// as its changed row; a tile file as one line an object with its numbers
// named. A file that reads as neither is told as what it is, with its
// size and SHA-1, so that a change still shows.
#include "merge/scenery_file.h"

#include <QByteArray>

QByteArray text_form(const SceneryFile& file);
