#pragma once
// The Conflicts dock: a thin view of a ConflictReview. One row a region
// with its cells, where it lies, its three values and what was taken;
// Take Ours, Take Theirs and Take Base for the current region or for all
// regions; Select Cells (or a double click on a row) asks the map window
// to select the region's cells.
#include "merge/conflict_review.h"

#include <QDockWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class ConflictsDock : public QDockWidget {
    Q_OBJECT
public:
    // `review` must outlive the dock.
    explicit ConflictsDock(ConflictReview& review, QWidget* parent = nullptr);

    // The region of the current row, or -1.
    int current_region() const;
    // Shows the review again: after the map turned read-only or writable
    // (the review's own changes show by themselves).
    void refresh();

signals:
    // Select the cells of region `index` (ConflictReview::selection()).
    void select_requested(int index);

private:
    void update_buttons();
    void take_clicked(MergeSide side);
    void take_all_clicked(MergeSide side);
    void select_clicked();

    ConflictReview& m_review;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_list = nullptr;
    QPushButton* m_take[3] = {};
    QPushButton* m_take_all[3] = {};
    QPushButton* m_select = nullptr;
};
