#pragma once
// View > Problems: a thin view of SceneryProblems. One row a problem (a
// broken road join, cells whose value has no file, rule results the map
// no longer follows); a double click shows its cell in the object window.
// Fix mends the broken road joins as one undo step and says what it could
// not; Look Again finds them anew (as showing the dock does).
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace rules {

class SceneryProblems;

class ProblemsDock : public QWidget {
    Q_OBJECT
public:
    // `problems` must outlive the dock.
    explicit ProblemsDock(SceneryProblems& problems, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    QPushButton* fix_button() const { return m_fix; }
    QLabel* result() const { return m_result; }
    // Finds the problems again and shows them.
    void look_again();

signals:
    // Show cell (col, row) of the object map.
    void show_cell(int col, int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show_problems();
    void fix();

    SceneryProblems& m_problems;
    QLabel* m_summary = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_fix = nullptr;
    QPushButton* m_again = nullptr;
    QLabel* m_result = nullptr;
};

}  // namespace rules
