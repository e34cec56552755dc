#pragma once
// The context of the geodata's texts (the georeference, data files, the
// mapping, the import and its record) for translation.
#include <QCoreApplication>

class GeoText {
    Q_DECLARE_TR_FUNCTIONS(GeoText)
};
