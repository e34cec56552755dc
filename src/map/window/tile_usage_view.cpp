/*
 * Lists, for the active map, how many cells hold each value, and keeps the list in step with the
 * map. follow() ties the signals of one view at a time to refresh_soon(), which starts a short
 * timer while the dock is visible; the timer's end, or the dock being shown, runs refresh(), which
 * builds the rows anew from the view's counts. Each row carries its numbers as item data beside
 * its texts; sorting by number, the picture and the double click read those.
 */
#include "map/window/tile_usage_view.h"

#include "document/map_document.h"
#include "map/palette/palette.h"
#include "map/tools/select_tool.h"
#include "map/window/map_window.h"
#include "map/window/palette_column.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace {

// The column numbers also pick the data role: a row's number for a column lies in column kValue
// under Qt::UserRole plus that column, so the cell count is at UserRole + 2. Nothing is kept this
// way for kFile, which sorts by its text.
constexpr int kValue = 0, kFile = 1, kCells = 2;  // the columns
constexpr int kRefreshMs = 150;

// Rows sort by the numbers they show, not by their texts. An entry's
// picture is asked of its view when the row is first drawn: a palette of
// 200 does not draw 200 pictures for a list that shows twenty.
class UsageItem : public QTreeWidgetItem {
public:
    UsageItem(QTreeWidget* list, MapWindow* pictured_by) : QTreeWidgetItem(list), m_pictured_by(pictured_by) {}
    // The list calls this when it sorts. By text "1,000" would come before "90", and "unused"
    // after both; by number the order is 0, 90, 1000.
    bool operator<(const QTreeWidgetItem& other) const override {
        const int column = treeWidget() ? treeWidget()->sortColumn() : kValue;
        if (column == kFile) return text(kFile) < other.text(kFile);
        const int role = int(Qt::UserRole) + column;
        return data(kValue, role).toLongLong() < other.data(kValue, role).toLongLong();
    }
    // The first request for the decoration draws the picture and clears the pointer, so later ones
    // use the kept icon. A row without a window to ask, or whose window has been deleted by then,
    // shows no picture.
    QVariant data(int column, int role) const override {
        if (column == kValue && role == Qt::DecorationRole && m_pictured_by) {
            const int value = QTreeWidgetItem::data(kValue, int(Qt::UserRole) + kValue).toInt();
            m_icon = QIcon(QPixmap::fromImage(m_pictured_by->entry_picture(value)));
            m_pictured_by = nullptr;
        }
        if (column == kValue && role == Qt::DecorationRole && !m_icon.isNull()) return m_icon;
        return QTreeWidgetItem::data(column, role);
    }

private:
    mutable QPointer<MapWindow> m_pictured_by;  // until the picture is had
    mutable QIcon m_icon;
};

}  // namespace

TileUsageView::TileUsageView(Workspace& workspace, QWidget* parent) : QWidget(parent), m_workspace(workspace) {
    setObjectName(QStringLiteral("tile_usage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("tile_usage_summary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("tile_usage_list"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setHeaderLabels({tr("Entry"), tr("File"), tr("Cells")});
    m_list->header()->setSectionResizeMode(kValue, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(kFile, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(kCells, QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(false);
    // The columns fit the rows in view, not every row (and every picture).
    m_list->header()->setResizeContentsPrecision(0);
    m_list->setIconSize(QSize(20, 20));
    m_list->setSortingEnabled(true);
    m_list->sortByColumn(kValue, Qt::AscendingOrder);
    layout->addWidget(m_list, 1);
    // The selection is made first, since show_cells is given its bounds.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        view().select_cells_of(item->data(kValue, int(Qt::UserRole) + kValue).toInt());
        m_workspace.show_cells(view().document(), view().selection().bounds());
    });
    // start() on a running timer begins the wait again, so a run of changes closer together than
    // 150 ms ends in one refresh after the last.
    m_soon = new QTimer(this);
    m_soon->setSingleShot(true);
    m_soon->setInterval(kRefreshMs);
    connect(m_soon, &QTimer::timeout, this, &TileUsageView::refresh);
    connect(&workspace, &Workspace::active_map_changed, this,
            [this](MapDocument& map) { follow(m_workspace.view_of(map)); });
    follow(view());
}

MapWindow& TileUsageView::view() const { return m_workspace.view_of(m_workspace.active_map()); }

void TileUsageView::follow(MapWindow& view) {
    // Deleting the context object cuts the connections to the view followed before; without this
    // its edits would go on starting the timer.
    delete m_links;
    m_links = new QObject(this);
    connect(&view.document(), &MapDocument::cells_changed, m_links, [this] { refresh_soon(); });
    connect(&view, &MapWindow::map_loaded, m_links, [this] { refresh_soon(); });
    connect(&view, &MapWindow::pictures_changed, m_links, [this] { refresh_soon(); });
    refresh_soon();
}

void TileUsageView::refresh_soon() {
    // Changes while hidden are dropped; showEvent() makes up for them by a full refresh.
    if (isVisible()) m_soon->start();
}

void TileUsageView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void TileUsageView::refresh() {
    m_soon->stop();
    MapWindow& shown = view();
    const QString map_name = QFileInfo(shown.map_path()).fileName();
    // A row joins the list as it is constructed, before it has its numbers; with sorting on it
    // could be moved about while it is being filled.
    m_list->setSortingEnabled(false);
    m_list->clear();
    if (shown.map_file().empty()) {
        m_summary->setText(tr("No map is loaded."));
        return;
    }
    const CellUsage& usage = shown.usage();
    std::set<int> values;
    for (const int number : shown.palette_column()->numbers()) values.insert(number);
    for (int value = 0; value < 256; ++value)
        if (usage.count(value) > 0) values.insert(value);
    int unused = 0;
    int missing = 0;
    const QLocale locale;
    for (const int value : values) {
        const long long cells = usage.count(value);
        const bool has_entry = shown.palette_column()->has_entry(value);
        auto* item = new UsageItem(m_list, has_entry && value > 0 ? &shown : nullptr);
        item->setText(kValue, palette_caption(value));
        item->setData(kValue, int(Qt::UserRole) + kValue, value);
        item->setData(kValue, int(Qt::UserRole) + kCells, cells);
        if (value == 0)
            item->setText(kFile, tr("blank"));
        else if (has_entry)
            item->setText(kFile, shown.entry_file_name(value));
        else
            item->setText(kFile, tr("no file"));
        item->setText(kCells, cells == 0 ? tr("unused") : locale.toString(cells));
        item->setTextAlignment(kCells, Qt::AlignRight | Qt::AlignVCenter);
        if (cells == 0) ++unused;
        if (!has_entry && value > 0) {
            ++missing;
            QFont italic = item->font(kFile);
            italic.setItalic(true);
            item->setFont(kFile, italic);
            item->setToolTip(kFile,
                             tr("Cells hold %1, but no file of the palette shows it").arg(palette_caption(value)));
        }
    }
    m_list->setSortingEnabled(true);
    // A palette of 0, 1 and 2 with cells holding 1 and 7 gives four rows: 0 and 2 are unused and 7
    // has no file, so 4 - 2 = 2 values are in use.
    QString summary = tr("%1: %2 values in use").arg(map_name).arg(static_cast<int>(values.size()) - unused);
    if (unused > 0) summary += tr(", %1 entries unused").arg(unused);
    if (missing > 0) summary += tr(", %1 without a file").arg(missing);
    m_summary->setText(summary + QLatin1Char('.'));
}

namespace {

QWidget* make_tile_usage(Workspace& workspace, QWidget* parent) { return new TileUsageView(workspace, parent); }

}  // namespace

// The title is only marked for translation here; it has to be looked up in the context "Workspace"
// when shown. The extern declaration in the header gives this const external linkage, which it
// would not have by itself.
const DockDescriptor kTileUsageDock{"tile_usage_dock",
                                    "show_tile_usage",
                                    QT_TRANSLATE_NOOP("Workspace", "Tile Usage"),
                                    Qt::RightDockWidgetArea,
                                    true,
                                    Qt::Key_unknown,
                                    make_tile_usage,
                                    nullptr,
                                    "overview_dock",
                                    DockDescriptor::Join::below};
