#pragma once
// The context of the materials' and rules' texts (rules files, marks, suggestions) for translation.
#include <QCoreApplication>

class RulesText {
    Q_DECLARE_TR_FUNCTIONS(RulesText)
};
