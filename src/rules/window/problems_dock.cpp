/*
 * Fills a list with the problems SceneryProblems holds and offers to mend the broken road joins
 * among them. Showing the panel or pressing Look Again runs find() and then rebuilds the rows; Fix
 * runs fix_roads() and rebuilds them from what problems() holds afterwards, without another
 * find(). Each row carries its own cell, which goes out through show_cell when the row is
 * activated.
 */
#include "rules/window/problems_dock.h"

#include "rules/scenery/scenery_problems.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace rules {

ProblemsDock::ProblemsDock(SceneryProblems& problems, QWidget* parent) : QWidget(parent), m_problems(problems) {
    setObjectName(QStringLiteral("problems_view"));
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("problems_summary"));
    layout->addWidget(m_summary);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("problem_list"));
    m_list->setWordWrap(true);
    layout->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    m_fix = new QPushButton(tr("Fix"), this);
    m_fix->setObjectName(QStringLiteral("fix_roads"));
    m_fix->setToolTip(tr("Mend every broken road join with the Road tool's pieces, as one step"));
    m_again = new QPushButton(tr("Look Again"), this);
    m_again->setObjectName(QStringLiteral("look_again"));
    buttons->addWidget(m_fix);
    buttons->addStretch(1);
    buttons->addWidget(m_again);
    layout->addLayout(buttons);
    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("fix_result"));
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_result);

    connect(m_fix, &QPushButton::clicked, this, &ProblemsDock::fix);
    connect(m_again, &QPushButton::clicked, this, [this] {
        // Cleared here and not in look_again(), so the outcome of the last Fix is still there
        // after the dock was hidden and shown again.
        m_result->clear();
        look_again();
    });
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QPoint cell = item->data(Qt::UserRole).toPoint();
        emit show_cell(cell.x(), cell.y());
    });
}

void ProblemsDock::look_again() {
    m_problems.find();
    show_problems();
}

void ProblemsDock::show_problems() {
    m_list->clear();
    for (const Problem& p : m_problems.problems()) {
        QString kind;
        switch (p.kind) {
            case Problem::Kind::broken_join:
                kind = tr("Broken road join");
                break;
            case Problem::Kind::missing_file:
                kind = tr("No file");
                break;
            case Problem::Kind::rule_result:
                kind = tr("Rules");
                break;
        }
        // Both texts go into one arg() call, which fills the places in a single pass: a "%1" or
        // "%2" inside p.text stays as it is.
        auto* item = new QListWidgetItem(QStringLiteral("%1: %2").arg(kind, p.text), m_list);
        // The cell is kept as a point of column and row, in that order; the itemActivated handler
        // reads it back as x and y.
        item->setData(Qt::UserRole, QPoint(p.cell.col, p.cell.row));
    }
    // With three problems of which one is a broken join, the summary reads "3 problems, 1 broken
    // road join." Fix is enabled by the joins alone, so a list of other problems leaves it grey.
    const int joins = m_problems.count(Problem::Kind::broken_join);
    const auto total = static_cast<int>(m_problems.problems().size());
    const QString problems = total == 1 ? tr("1 problem") : tr("%1 problems").arg(total);
    const QString roads = joins == 1 ? tr("1 broken road join") : tr("%1 broken road joins").arg(joins);
    m_summary->setText(total == 0 ? tr("No problems found.") : tr("%1, %2.").arg(problems, roads));
    m_fix->setEnabled(joins > 0);
}

void ProblemsDock::fix() {
    const SceneryProblems::Mended mended = m_problems.fix_roads();
    m_result->setText(mended.text);
    show_problems();
}

void ProblemsDock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    look_again();
}

}  // namespace rules
