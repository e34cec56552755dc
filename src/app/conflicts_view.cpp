#include "app/conflicts_view.h"

#include "map/window/map_window.h"
#include "ui/warning_bar.h"

namespace {

const QString kConflictsTopic = QStringLiteral("conflicts");

}  // namespace

ConflictsView::ConflictsView(MapWindow& window) : QObject(&window), m_window(window) {
    // The document may outlive the window: what it tells reaches this view
    // through connections the window cuts as it goes (before its children).
    MapDocument& doc = window.document();
    connect(&doc, &MapDocument::review_changed, &window, [this] { show_review(); });
    connect(&doc, &MapDocument::review_failed, &window, [this](const QString& message) {
        m_window.warning_bar()->post(Warning{kConflictsTopic, WarningKind::warning, message, {}});
    });
    // Take is offered only while the map can be written.
    connect(&doc, &MapDocument::read_only_changed, &window, [this] {
        if (m_dock) m_dock->refresh();
    });
    show_review();
}

void ConflictsView::show_review() {
    // The dock goes before the review it shows.
    delete m_dock;
    m_window.warning_bar()->dismiss_topic(kConflictsTopic);
    ConflictReview* review = m_window.document().review();
    if (!review) return;
    m_dock = new ConflictsDock(*review, &m_window);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_dock);
    connect(m_dock, &ConflictsDock::select_requested, this, &ConflictsView::select_region);
}

void ConflictsView::select_region(int index) {
    const ConflictReview* review = m_window.document().review();
    if (!review || index < 0 || index >= static_cast<int>(review->regions().size())) return;
    m_window.select_cells(review->selection(index));
    const QRect bounds = review->regions()[static_cast<std::size_t>(index)].bounds;
    m_window.centre_view_on(bounds.left() + bounds.width() / 2.0, bounds.top() + bounds.height() / 2.0);
}
