#pragma once
// The context of the texts of unsaved work kept on disk (recovery files, locks, the offers) for translation.
#include <QCoreApplication>

class RecoveryText {
    Q_DECLARE_TR_FUNCTIONS(RecoveryText)
};
