#pragma once
// The context of the map file's texts for translation (why a map does not
// read or write).
#include <QCoreApplication>

class MapFileText {
    Q_DECLARE_TR_FUNCTIONS(MapFileText)
};
