#pragma once
// The context of the texts of src/common for translation (what a name on
// disk is, why a file does not read or write).
#include <QCoreApplication>

class CommonText {
    Q_DECLARE_TR_FUNCTIONS(CommonText)
};
