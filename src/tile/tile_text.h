#pragma once
// The context of the tile files' texts (why a tile file does not read, what it holds) for translation.
#include <QCoreApplication>

class TileText {
    Q_DECLARE_TR_FUNCTIONS(TileText)
};
