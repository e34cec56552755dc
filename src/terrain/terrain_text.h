#pragma once
// The context of the roads' texts (edges, joins, missing pieces) for translation.
#include <QCoreApplication>

class TerrainText {
    Q_DECLARE_TR_FUNCTIONS(TerrainText)
};
