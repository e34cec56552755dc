#pragma once
// The context of the texts of the cells and their changes for translation
// (undo steps, refusals, clipboard blocks).
#include <QCoreApplication>

class MapModelText {
    Q_DECLARE_TR_FUNCTIONS(MapModelText)
};
