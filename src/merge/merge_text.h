#pragma once
// The context of the texts of merges and diffs of sceneries (conflicts, refusals, reviews) for translation.
#include <QCoreApplication>

class MergeText {
    Q_DECLARE_TR_FUNCTIONS(MergeText)
};
