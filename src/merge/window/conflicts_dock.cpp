/*
 * Shows the regions of a ConflictReview as a flat list and sends the user's choices back to it.
 * The choices live in the review, not here: a click calls take() or take_all(), and the review's
 * changed signal runs refresh(), which rewrites the rows, the summary and the state of the
 * buttons. A row's number is its region's index in the review, which is what ties the list to the
 * calls. Selecting cells is passed on as a signal.
 */
#include "merge/window/conflicts_dock.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The order fixes the columns of the buttons, and kSideNames must keep the same order, as both are
// read with one index.
constexpr MergeSide kSides[3] = {MergeSide::ours, MergeSide::theirs, MergeSide::base};
const char* const kSideNames[3] = {"ours", "theirs", "base"};

QString count_text(long long n) { return QLocale().toString(n); }

QString where_text(const QRect& r) {
    // QRect's right() and bottom() are inclusive, so a rectangle at 2,3 that is 4 wide and 1 high
    // reads "2,3 to 5,3".
    return ConflictsDock::tr("%1,%2 to %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

QString taken_text(const std::optional<MergeSide>& taken) {
    if (!taken) return ConflictsDock::tr("open");
    switch (*taken) {
        case MergeSide::ours:
            return ConflictsDock::tr("Ours");
        case MergeSide::theirs:
            return ConflictsDock::tr("Theirs");
        case MergeSide::base:
            return ConflictsDock::tr("Base");
    }
    return {};
}

}  // namespace

ConflictsDock::ConflictsDock(ConflictReview& review, QWidget* parent)
    : QDockWidget(tr("Conflicts"), parent), m_review(review) {
    // QMainWindow saves and restores a dock's place by its object name, so changing this name
    // loses the stored layout.
    setObjectName(QStringLiteral("conflicts_dock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    m_summary = new QLabel(body);
    m_summary->setObjectName(QStringLiteral("conflict_summary"));
    layout->addWidget(m_summary);

    m_list = new QTreeWidget(body);
    m_list->setObjectName(QStringLiteral("conflict_list"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Cells"), tr("Where"), tr("Base"), tr("Ours"), tr("Theirs"), tr("Taken")});
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 1);

    auto* buttons = new QGridLayout;
    buttons->addWidget(new QLabel(tr("This region:"), body), 0, 0);
    buttons->addWidget(new QLabel(tr("All regions:"), body), 1, 0);
    for (int i = 0; i < 3; ++i) {
        const QString name = ConflictReview::take_name(kSides[i]);
        m_take[i] = new QPushButton(name, body);
        m_take[i]->setObjectName(QStringLiteral("take_%1").arg(QLatin1String(kSideNames[i])));
        m_take_all[i] = new QPushButton(name, body);
        m_take_all[i]->setObjectName(QStringLiteral("take_all_%1").arg(QLatin1String(kSideNames[i])));
        // Both rows of buttons carry the same captions, so the tool tip and the accessible name
        // tell this one from the button for a single region.
        m_take_all[i]->setToolTip(tr("%1 for all regions").arg(name));
        m_take_all[i]->setAccessibleName(tr("%1 for all regions").arg(name));
        buttons->addWidget(m_take[i], 0, i + 1);
        buttons->addWidget(m_take_all[i], 1, i + 1);
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(m_take[i], &QPushButton::clicked, this, [this, i] { take_clicked(kSides[i]); });
        connect(m_take_all[i], &QPushButton::clicked, this, [this, i] { take_all_clicked(kSides[i]); });
    }
    m_select = new QPushButton(tr("Select Cells"), body);
    m_select->setObjectName(QStringLiteral("select_cells"));
    buttons->addWidget(m_select, 0, 4);
    layout->addLayout(buttons);
    setWidget(body);

    connect(m_select, &QPushButton::clicked, this, &ConflictsDock::select_clicked);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &ConflictsDock::select_clicked);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &ConflictsDock::update_buttons);
    connect(&m_review, &ConflictReview::changed, this, &ConflictsDock::refresh);
    // The first fill comes after the buttons exist, since refresh() ends in update_buttons(),
    // which uses all of them.
    refresh();
    // refresh() restores a current row but does not choose one, so the first region is made
    // current here.
    if (m_list->topLevelItemCount() > 0) m_list->setCurrentItem(m_list->topLevelItem(0));
}

int ConflictsDock::current_region() const {
    // The row can stand for the region because the list is flat and filled in the review's order;
    // sorting the tree would break this.
    const QModelIndex index = m_list->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void ConflictsDock::refresh() {
    // Read before the list may be cleared, because clearing loses the current row.
    const int current = current_region();
    const auto& regions = m_review.regions();
    // Rows are rebuilt only when their number changed. Otherwise the items stay and just get new
    // texts, which leaves the current row alone.
    if (m_list->topLevelItemCount() != static_cast<int>(regions.size())) {
        m_list->clear();
        for (std::size_t i = 0; i < regions.size(); ++i) new QTreeWidgetItem(m_list);
    }
    long long open_cells = 0;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const ConflictRegion& r = regions[i];
        QTreeWidgetItem* item = m_list->topLevelItem(static_cast<int>(i));
        const QStringList texts{count_text(r.cells),     where_text(r.bounds),      QString::number(r.base),
                                QString::number(r.ours), QString::number(r.theirs), taken_text(r.taken)};
        for (int c = 0; c < texts.size(); ++c) item->setText(c, texts[c]);
        // The summary counts the cells of open regions only: with regions of 5 and 3 cells, the
        // second taken, it says 5 cells.
        if (!r.taken) open_cells += r.cells;
    }
    const QString cells = open_cells == 1 ? tr("1 cell") : tr("%1 cells").arg(count_text(open_cells));
    m_summary->setText(tr("%1 of %2 regions open (%3)").arg(m_review.open_count()).arg(regions.size()).arg(cells));
    // After a rebuild with fewer rows the old number may be past the end, and then no row is
    // restored.
    if (current >= 0 && current < m_list->topLevelItemCount()) m_list->setCurrentItem(m_list->topLevelItem(current));
    // Called directly because can_take() may have changed while the current row did not, and then
    // no signal from the list would update the buttons.
    update_buttons();
}

void ConflictsDock::update_buttons() {
    const bool region = current_region() >= 0;
    const bool any = m_list->topLevelItemCount() > 0;
    for (int i = 0; i < 3; ++i) {
        m_take[i]->setEnabled(region && m_review.can_take());
        m_take_all[i]->setEnabled(any && m_review.can_take());
    }
    m_select->setEnabled(region);
}

void ConflictsDock::take_clicked(MergeSide side) {
    const int index = current_region();
    // When the review declines, the current row stays where it is.
    if (!m_review.take(index, side)) return;
    // On to the next region still open, if any.
    const auto& regions = m_review.regions();
    // The search starts after the region just taken and wraps round: with 4 regions and index 1 it
    // looks at 2, 3, 0 and 1. If none is open, the current row stays.
    for (std::size_t k = 1; k <= regions.size(); ++k) {
        const std::size_t next = (static_cast<std::size_t>(index) + k) % regions.size();
        if (regions[next].taken) continue;
        m_list->setCurrentItem(m_list->topLevelItem(static_cast<int>(next)));
        break;
    }
}

void ConflictsDock::take_all_clicked(MergeSide side) { m_review.take_all(side); }

void ConflictsDock::select_clicked() {
    // A button click and a double click both end here, and without a current row no signal goes
    // out.
    if (current_region() >= 0) emit select_requested(current_region());
}
