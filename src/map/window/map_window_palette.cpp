// The map window's palette: the entries found around the map, their
// pictures drawn as they are needed, what a button's tooltip and menu tell
// about the cells using it (Highlight Cells, Replace With Current, Open in
// Tile Editor), and View > Unused Tiles.
#include "map/window/map_window.h"

#include "map/tools/cell_edits.h"
#include "map/tools/pointer_router.h"
#include "map/tools/select_tool.h"
#include "map/window/overview_widget.h"
#include "map/window/palette_column.h"
#include "ui/first_frame.h"
#include "ui/mnemonics.h"
#include "ui/surface_widget.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <bitset>

namespace {

// Posted by draw_palette_in_idle once every entry has been tried, and dismissed by apply_palette,
// because a new palette makes the old list of bad files meaningless.
const QString kPaletteTopic = QStringLiteral("palette");
// How long one turn of drawing in idle time may take before the program
// runs again.
constexpr int kIdleSliceMs = 4;
// The highlight: a translucent fill of each cell and an opaque edge where
// the highlighted cells end.
const QRgb kHighlightFill = qRgba(255, 0, 255, 110);
// Opaque, so it stays as it is when premultiplied. The overview marks its cells in the same
// colour.
const QRgb kHighlightEdge = qRgba(255, 0, 255, 255);

QString rgb_text(QRgb c) { return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

// The highlight picture is premultiplied, where no channel may exceed the alpha. The fill (255, 0,
// 255) with alpha 110 becomes (110, 0, 110) with alpha 110, since 255 * 110 / 255 is 110.
QRgb premultiplied(QRgb c) {
    const int a = qAlpha(c);
    return qRgba(qRed(c) * a / 255, qGreen(c) * a / 255, qBlue(c) * a / 255, a);
}

}  // namespace

// ---- the entries and their pictures ------------------------------------------

int MapWindow::apply_palette(const QString& map_folder) {
    // Palette files are looked for around the map, whatever the process's
    // current directory is (none for a map with no file). Nothing is drawn
    // yet.
    const std::vector<QString> files =
        map_folder.isEmpty() ? std::vector<QString>() : find_palette_files(map_folder, m_config.palette_source);
    // Replaces all entries, so references to the old ones or to their pictures end here. The maps
    // keyed by entry number are emptied with them and filled again below.
    m_palette = find_palette(files, m_config.palette_source);
    m_entry_index.clear();
    m_descriptions.clear();
    m_entry_files.clear();
    for (std::size_t i = 0; i < m_palette.entries.size(); ++i) {
        const PaletteEntry& e = m_palette.entries[i];
        // Positions in m_palette.entries, valid only while that list keeps its order. If two
        // entries had one number, the later would be found.
        m_entry_index[e.number] = i;
        m_entry_files[e.number] = QFileInfo(e.file_path).fileName();
    }
    // Road ends are read when the Road tool is first chosen, not by every Load.
    m_tool_context.roads.clear();
    m_roads_known = false;
    // With the Road tool already active, no choosing of the tool will follow to read the road
    // ends, so they are read now.
    if (m_router->active() == ToolKind::Road) know_road_ends();
    // Remembered because set_entries below replaces the column's entries; the same number is
    // checked again afterwards if the new palette still has a button for it.
    const int selected = m_column->selected();
    // Entry 0 shows beside its green what value-0 cells look like here.
    m_blank_picture = blank_palette_picture(MapRenderer::cell_colour(m_doc.map(), 0));
    m_column->set_entries(m_blank_picture, m_config.blank_caption_after, m_palette.entries, m_column->height());
    if (PaletteButton* b = m_column->button(selected)) b->setChecked(true);
    m_renderer.clear_pictures();
    m_frame.forget();           // the cells' pictures change
    apply_cell_colours(false);  // none drawn yet: the table's until they are
    // A negative number, no selection, becomes 0, the blank entry, so there is always a current
    // entry.
    make_current(std::max(0, m_column->selected()));
    if (map_folder.isEmpty())
        m_palette_watch.stop();
    else
        m_palette_watch.watch(map_folder, m_config.palette_source, files);
    m_warnings->dismiss_topic(kPaletteTopic);
    m_idle_drawing->start();
    // A window drawing this one beneath its own attaches again here and asks for the picture of
    // every value, which draws the entries at once rather than in idle time.
    emit pictures_changed();
    return static_cast<int>(m_palette.entries.size());
}

// The full way: every file is found again and no picture is kept. palette_file_written uses it
// only when a single entry will not do. Without a map there is no folder to look in.
void MapWindow::refresh_palette() {
    if (m_doc.map().empty()) return;
    // The files changed on disk: what was read of them is read again.
    if (m_config.palette_source.forget) m_config.palette_source.forget({});
    const int entries = apply_palette(QFileInfo(m_doc.path()).absolutePath());
    redraw_view();
    tell(tr("Palette files changed: %1 palette entries").arg(entries));
}

// Paths are compared in absolute form, as an entry may name its file differently. A file the
// palette knows costs one entry's drawing; any other that concerns the palette leads to a full
// refresh.
void MapWindow::palette_file_written(const QString& path) {
    if (m_doc.empty() || !m_palette_watch.concerns(path)) return;
    const QString written = QFileInfo(path).absoluteFilePath();
    for (PaletteEntry& e : m_palette.entries) {
        if (QFileInfo(e.file_path).absoluteFilePath() != written) continue;
        redraw_entry(e);
        m_palette_watch.take_as_known();
        return;
    }
    refresh_palette();  // a file the palette did not have yet: found again
}

void MapWindow::redraw_entry(PaletteEntry& e) {
    const PaletteSource& source = m_config.palette_source;
    // Has to come before draw_entry, which does nothing for an entry still marked as drawn. The
    // description is dropped too, so that entry_description asks for it again.
    forget_palette_entry(e, source);
    m_descriptions.erase(e.number);
    // If the road ends have not been read yet, know_road_ends will read this file's new content
    // with the rest.
    if (m_roads_known) {
        read_palette_roads(e, source);
        m_tool_context.roads.set(e.number, e.roads, QFileInfo(e.file_path).completeBaseName());
    }
    draw_entry(e);
    // A button not made yet asks for its picture when it is.
    if (PaletteButton* b = m_column->made_button(e.number)) {
        b->clear_picture();
        b->update();
    }
    // Only now does the renderer hold the new picture, handed over by draw_entry; cells redrawn
    // earlier would show the old one.
    redraw_cells_of(e.number);
    // draw_entry may have queued the same call. It then finds the colours unchanged and returns,
    // unless other entries were drawn in between.
    apply_cell_colours();
    emit pictures_changed();
}

void MapWindow::redraw_cells_of(int value) {
    // Below the overlay zoom a cell shows its colour, which a file does not
    // change.
    if (m_doc.empty() || m_view.zoom <= m_renderer.overlay_above()) return;
    const CellGrid& grid = m_doc.grid();
    // One more column and row than are wholly visible, for cells cut by the view's edge, then
    // clipped to the map so that grid.at stays in range. An empty overlap gives bottom above top,
    // and the loops do not run.
    const QRect shown = QRect(m_view.first_col, m_view.first_row, m_view.visible_cols + 1, m_view.visible_rows + 1) &
                        QRect(0, 0, grid.editable_columns(), grid.editable_rows());
    for (int r = shown.top(); r <= shown.bottom(); ++r)
        for (int c = shown.left(); c <= shown.right();) {
            if (grid.at(c, r) != value) {
                ++c;
                continue;
            }
            const int start = c;
            while (c <= shown.right() && grid.at(c, r) == value) ++c;
            // Neighbouring cells are redrawn as one strip instead of one by one. For value 5, a
            // row holding 5 5 2 5 gives a strip of two cells at column 0 and one cell at column 3.
            redraw_cells(QRect(start, r, c - start, 1));
        }
}

// Reads the road ends of all entries once per palette. apply_palette clears the flag, and
// redraw_entry keeps a single entry current after that.
void MapWindow::know_road_ends() {
    if (m_roads_known) return;
    m_roads_known = true;
    for (PaletteEntry& e : m_palette.entries) {
        read_palette_roads(e, m_config.palette_source);
        m_tool_context.roads.set(e.number, e.roads, QFileInfo(e.file_path).completeBaseName());
    }
}

void MapWindow::draw_entry(PaletteEntry& e) {
    // Column, tooltips, menus, cells and idle drawing all come through here whenever they need an
    // entry, so asking again must cost nothing.
    if (e.drawn) return;
    draw_palette_entry(e, m_config.palette_source);
    m_renderer.set_picture(e.number, e.picture);
    // Its own colour joins the cells' colours once the program is idle: the
    // pictures drawn together are handed over in one go.
    if (m_cell_colours == CellColours::own && !m_colours_pending) {
        // However many entries are drawn before the program is idle, one call is queued: 40
        // pictures lead to one new colour list, not 40.
        m_colours_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the colours are collected, so that an entry drawn from then on
                // queues a call of its own.
                m_colours_pending = false;
                apply_cell_colours();
            },
            Qt::QueuedConnection);
    }
}

// Draws the entry if need be and returns a reference into the palette, good only until the entry
// is drawn anew or apply_palette replaces the list. An unknown number gets a null image that lives
// as long as the program.
const QImage& MapWindow::entry_picture(int number) {
    static const QImage none;
    if (number == 0) return m_blank_picture;
    const auto it = m_entry_index.find(number);
    if (it == m_entry_index.end()) return none;
    PaletteEntry& e = m_palette.entries[it->second];
    draw_entry(e);
    return e.picture;
}

// An empty palette counts as complete, so wait_for_first_frame then starts no idle drawing.
bool MapWindow::palette_complete() const {
    return std::all_of(m_palette.entries.begin(), m_palette.entries.end(),
                       [](const PaletteEntry& e) { return e.drawn; });
}

int MapWindow::palette_drawn() const {
    return static_cast<int>(std::count_if(m_palette.entries.begin(), m_palette.entries.end(),
                                          [](const PaletteEntry& e) { return e.drawn; }));
}

void MapWindow::wait_for_first_frame() {
    // Once per window: neither a second call during the wait nor one after the first frame does
    // anything.
    if (m_frame_drawn || m_waiting_for_frame) return;
    m_waiting_for_frame = true;
    m_palette_watch.hold(true);
    first_frame::when_drawn(*this, [this] {
        m_waiting_for_frame = false;
        m_frame_drawn = true;
        m_palette_watch.hold(false);
        // The idle timer fires once, and a turn during the wait returned without drawing, so it
        // has to be started again here.
        if (!palette_complete()) m_idle_drawing->start();
    });
}

// Draws the palette bit by bit. Each turn starts from the first entry and skips what is drawn, so
// entries drawn on demand meanwhile are not done twice and no position has to be kept when the
// palette is replaced between turns.
void MapWindow::draw_palette_in_idle() {
    if (m_waiting_for_frame) return;  // started again after the first frame
    QElapsedTimer slice;
    slice.start();
    for (PaletteEntry& e : m_palette.entries) {
        if (e.drawn) continue;
        draw_entry(e);
        // Checked after a picture, not before, so each turn draws at least one and the work always
        // moves on. A picture that takes 30 ms is finished and overruns the slice.
        if (slice.elapsed() >= kIdleSliceMs) {
            m_idle_drawing->start();
            return;
        }
    }
    // Every picture is drawn: views that show them follow (a map drawn
    // beneath another), and what could not be drawn is told once.
    emit pictures_changed();
    QStringList bad;
    for (const PaletteEntry& e : m_palette.entries)
        if (!e.readable) bad << QFileInfo(e.file_path).fileName();
    if (bad.isEmpty() || m_doc.map().empty()) return;
    const int entries = static_cast<int>(m_palette.entries.size());
    tell(tr("Palette of %1: %2 entries, %3 unreadable (see their tooltips)")
             .arg(QFileInfo(m_doc.path()).fileName())
             .arg(entries)
             .arg(bad.size()));
    constexpr int kNamed = 5;
    // With seven bad files the first five are named and ", …" follows; with five there is no
    // ellipsis.
    const QString names =
        bad.mid(0, kNamed).join(QStringLiteral(", ")) + (bad.size() > kNamed ? QStringLiteral(", …") : QString());
    m_warnings->post(Warning{kPaletteTopic,
                             WarningKind::warning,
                             tr("%1 of the %2 palette files cannot be drawn: %3. Their buttons show "
                                "why in their tooltips.")
                                 .arg(bad.size())
                                 .arg(entries)
                                 .arg(names),
                             {}});
}

// Draws the pictures that the visible part of the given cells needs, ahead of the idle drawing. It
// does not redraw the view itself.
void MapWindow::prepare_pictures(const QRect& cells) {
    if (m_doc.map().empty() || m_view.zoom <= m_renderer.overlay_above()) return;
    const QRect shown = cells &
                        QRect(m_view.first_col, m_view.first_row, m_view.visible_cols + 1, m_view.visible_rows + 1) &
                        QRect(0, 0, m_doc.grid().editable_columns(), m_doc.grid().editable_rows());
    if (shown.isEmpty()) return;
    // One flag for each value a cell can hold, so an entry used by thousands of cells is looked up
    // once.
    std::bitset<256> seen;
    for (int r = shown.top(); r <= shown.bottom(); ++r)
        for (int c = shown.left(); c <= shown.right(); ++c) seen.set(m_doc.grid().at(c, r));
    // Value 0 is left out: it is the blank entry, with no file behind it and not in the palette's
    // list.
    for (int v = 1; v < 256; ++v) {
        if (!seen.test(static_cast<std::size_t>(v))) continue;
        const auto it = m_entry_index.find(v);
        if (it != m_entry_index.end()) draw_entry(m_palette.entries[it->second]);
    }
}

// ---- what the tooltips and the menus tell ---------------------------------------

const CellUsage& MapWindow::usage() { return m_doc.usage(); }

long long MapWindow::cells_using(int value) { return usage().count(value); }

std::vector<int> MapWindow::unused_entries() {
    const CellUsage& counted = usage();
    std::vector<int> out;
    // Without a map the list is empty instead of naming every entry; fill_unused_list has to tell
    // this from a palette that is fully used.
    if (m_doc.map().empty()) return out;
    for (const PaletteEntry& e : m_palette.entries)
        if (counted.count(e.number) == 0) out.push_back(e.number);
    return out;
}

// Built anew for each request, because the count of cells changes with every edit. The parts are
// the entry's own tooltip, its use in this map and the description of its file.
QString MapWindow::palette_tooltip(int number) {
    if (number == 0) {
        QString tip = tr("Blank entry: clears the cell");
        if (m_doc.map().empty()) return tip;
        tip +=
            tr("\nValue-0 cells are drawn in %1 in this map").arg(rgb_text(MapRenderer::cell_colour(m_doc.map(), 0)));
        tip += tr("\n%1 hold 0").arg(cells_text(cells_using(0)));
        return tip;
    }
    const auto it = m_entry_index.find(number);
    if (it == m_entry_index.end()) return {};
    PaletteEntry& e = m_palette.entries[it->second];
    draw_entry(e);  // its problem, if it has one, is known once drawn
    QString tip = e.tooltip;
    if (!m_doc.map().empty()) {
        const long long used = cells_using(number);
        tip += QLatin1Char('\n') + (used == 0 ? tr("No cell uses it") : tr("Used by %1").arg(cells_text(used)));
    }
    if (const QString d = entry_description(number); !d.isEmpty()) tip += QLatin1Char('\n') + d;
    return tip;
}

QString MapWindow::entry_description(int number) {
    const auto it = m_entry_index.find(number);
    if (it == m_entry_index.end() || !m_config.palette_source.describe) return {};
    PaletteEntry& e = m_palette.entries[it->second];
    draw_entry(e);
    if (!e.readable) return {};
    auto d = m_descriptions.find(number);
    // Each file is described once and an empty description is kept as well, so it is not asked for
    // again. redraw_entry and apply_palette drop what is kept.
    if (d == m_descriptions.end())
        d = m_descriptions.emplace(number, m_config.palette_source.describe(e.file_path)).first;
    return d->second;
}

QString MapWindow::palette_accessible_name(int number) {
    QString entry = m_config.entry_name.arg(palette_caption(number));
    if (number == 0) return tr("%1, blank: clears the cell").arg(entry);
    const auto it = m_entry_index.find(number);
    if (it == m_entry_index.end()) return entry;
    PaletteEntry& e = m_palette.entries[it->second];
    draw_entry(e);  // its problem, if it has one, is known once drawn
    // "Tile 002, p002.def: not a file (a FIFO)": the problem names the file.
    if (!e.readable) return tr("%1, %2").arg(entry, e.problem);
    const QString file = m_entry_files[number];
    const QString d = entry_description(number);
    return d.isEmpty() ? tr("%1, %2").arg(entry, file) : tr("%1, %2: %3").arg(entry, file, d);
}

void MapWindow::palette_entry_menu(int number) {
    if (!m_column->has_entry(number)) return;
    if (!m_palette_menu) {
        m_palette_menu = new QMenu(this);
        m_palette_menu->setObjectName(QStringLiteral("palette_menu"));
    }
    // One menu object is kept and filled anew each time, since the counts, the current entry and
    // the highlight may differ from the last time.
    m_palette_menu->clear();
    const QString caption = palette_caption(number);
    const long long used = m_doc.map().empty() ? 0 : cells_using(number);

    QAction* highlight = m_palette_menu->addAction(tr("Highlight Cells"));
    highlight->setObjectName(QStringLiteral("highlight_cells"));
    highlight->setCheckable(true);
    // Set before toggled is connected below, so showing the present state does not itself switch
    // the highlight. With no highlight the comparison is false for every number.
    highlight->setChecked(m_highlight == number);
    highlight->setEnabled(!m_doc.map().empty());
    highlight->setStatusTip(tr("Outlines the %1 holding %2 until turned off").arg(cells_text(used), caption));
    connect(highlight, &QAction::toggled, this,
            [this, number](bool on) { highlight_cells(on ? std::optional<int>(number) : std::nullopt); });

    QAction* select = m_palette_menu->addAction(tr("Select Cells"));
    select->setObjectName(QStringLiteral("select_cells"));
    select->setEnabled(used > 0);
    select->setStatusTip(tr("Selects the %1 holding %2, for Delete, Copy or painting").arg(cells_text(used), caption));
    connect(select, &QAction::triggered, this, [this, number] { select_cells_of(number); });

    QAction* replace = m_palette_menu->addAction(tr("Replace With Current"));
    replace->setObjectName(QStringLiteral("replace_with_current"));
    replace->setEnabled(used > 0 && number != current_entry());
    replace->setStatusTip(tr("Gives the %1 holding %2 the current entry, %3, as one undo step")
                              .arg(cells_text(used), caption, palette_caption(current_entry())));
    connect(replace, &QAction::triggered, this, [this, number] { replace_with_current(number); });

    const QString file = palette_file(number);
    if (on_edit_palette_file && !file.isEmpty()) {
        QAction* open = m_palette_menu->addAction(tr("Open in Tile Editor"));
        open->setObjectName(QStringLiteral("open_in_tile_editor"));
        connect(open, &QAction::triggered, this, [this, file] {
            // Tested again because the menu stays open after this method returns, and the hook
            // could have been taken away meanwhile.
            if (on_edit_palette_file) on_edit_palette_file(file);
        });
    }
    // Comes after the last addAction, since the entry for the tile editor is not always there and
    // the letters are given out over the whole menu.
    give_mnemonics(*m_palette_menu);
    m_palette_menu->popup(QCursor::pos());
}

// ---- Highlight Cells, Replace With Current ----------------------------------------

void MapWindow::highlight_cells(std::optional<int> value) {
    // A value no cell can hold is treated as turning the highlight off, so -1 with nothing
    // highlighted does nothing at all.
    if (value && (*value < 0 || *value > 255)) value.reset();
    if (value == m_highlight) return;
    m_highlight = value;
    m_highlight_picture = QImage();
    m_view_widget->update();
    if (value)
        tell(tr("Highlighting the %1 holding %2; its menu's Highlight Cells turns it off")
                 .arg(cells_text(cells_using(*value)), palette_caption(*value)));
    else
        tell(tr("Highlight off"));
    mark_highlight_in_overview();
    emit highlight_changed();
}

void MapWindow::mark_highlight_in_overview() {
    // The scan below covers the whole map, so it is put off until the program is idle and done
    // once for several requests. It reads the highlight when it runs: 5 and then 7 set in one turn
    // marks only 7.
    if (m_overview_marks_pending) return;
    m_overview_marks_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_overview_marks_pending = false;
        // A rectangle for each run of highlighted cells along a row.
        std::vector<QRect> runs;
        if (m_highlight && !m_doc.map().empty()) {
            const auto value = static_cast<std::uint8_t>(*m_highlight);
            const int columns = m_doc.grid().editable_columns();
            for (int r = 0; r < m_doc.grid().editable_rows(); ++r) {
                for (int c = 0; c < columns;) {
                    if (m_doc.grid().at(c, r) != value) {
                        ++c;
                        continue;
                    }
                    const int start = c;
                    while (c < columns && m_doc.grid().at(c, r) == value) ++c;
                    runs.emplace_back(start, r, c - start, 1);
                }
            }
        }
        // With no highlight or no map the list is empty, and handing it over removes the marks of
        // the previous highlight.
        if (m_overview) m_overview->set_marked_cells(std::move(runs), QColor::fromRgba(kHighlightEdge));
    });
}

// Returns how many cells were changed; 0 also stands for no map, a value outside 0 to 255 and a
// value that is already the current entry.
long long MapWindow::replace_with_current(int value) {
    if (m_doc.map().empty() || value < 0 || value > 255) return 0;
    const int to = current_entry();
    if (value == to) {
        tell(tr("%1 is the current entry: nothing to replace").arg(palette_caption(value)));
        return 0;
    }
    // Everything written between begin and end is one undo step, so end has to follow on every way
    // out after this line.
    m_doc.journal().begin(tr("Replace %1 with %2").arg(palette_caption(value), palette_caption(to)));
    const long long written =
        replace_value(m_doc.journal(), m_doc.grid(), static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(to));
    m_doc.journal().end();
    flush_and_show_tool();
    tell(tr("Replaced %1 with %2 in %3").arg(palette_caption(value), palette_caption(to), cells_text(written)));
    return written;
}

// Paints from a kept picture that is built again only when something it depends on has changed;
// plain repaints just copy it.
void MapWindow::paint_highlight(QPainter& painter) {
    if (!m_highlight || m_doc.map().empty()) return;
    const QSize size = view_size();
    const int zoom = m_view.zoom;
    // At least 1, because it is a divisor below.
    const int shrink = std::max<int>(1, m_view.shrink);
    if (zoom < 1 || size.isEmpty()) return;
    // Whatever changes the picture must be part of this key: value, edits, position, scale and
    // size. Zoom and shrink share one number: zoom 4 with shrink 1 gives 65, zoom 1 with shrink 4
    // gives 20. Pairs stay distinct for a shrink of 1 to 16.
    const auto key = std::make_tuple(*m_highlight, m_doc.journal().revision(), static_cast<int>(m_view.first_col),
                                     static_cast<int>(m_view.first_row), zoom * 16 + shrink, size);
    if (m_highlight_picture.isNull() || key != m_highlight_key) {
        m_highlight_key = key;
        m_highlight_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_highlight_picture.fill(Qt::transparent);
        const auto value = static_cast<std::uint8_t>(*m_highlight);
        const int columns = m_doc.grid().editable_columns();
        const int rows = m_doc.grid().editable_rows();
        // A place outside the map counts as not marked, so highlighted cells at the map's border
        // get their edge there.
        const auto marked = [&](int c, int r) {
            return c >= 0 && r >= 0 && c < columns && r < rows && m_doc.grid().at(c, r) == value;
        };
        const int first_col = std::max(0, static_cast<int>(m_view.first_col));
        const int first_row = std::max(0, static_cast<int>(m_view.first_row));
        if (shrink > 1) {
            // Below one pixel per cell: every pixel with a highlighted cell
            // among those it shows, opaque so that a lone cell is seen.
            const QRgb edge = premultiplied(kHighlightEdge);
            // Reaches a little past the view; the tests on x and y drop the surplus. With a width
            // of 100, a shrink of 4 and first column 0 the last column is 404, whose x of 101 is
            // not written.
            const int last_col = std::min(columns - 1, m_view.first_col + (size.width() + 1) * shrink);
            const int last_row = std::min(rows - 1, m_view.first_row + (size.height() + 1) * shrink);
            for (int r = first_row; r <= last_row; ++r) {
                const int y = (r - m_view.first_row) / shrink;
                if (y >= size.height()) break;
                auto* line = reinterpret_cast<QRgb*>(m_highlight_picture.scanLine(y));
                for (int c = first_col; c <= last_col; ++c) {
                    const int x = (c - m_view.first_col) / shrink;
                    if (x < size.width() && m_doc.grid().at(c, r) == value) line[x] = edge;
                }
            }
            painter.drawImage(0, 0, m_highlight_picture);
            return;
        }
        const QRgb fill = premultiplied(kHighlightFill);
        const QRgb edge = premultiplied(kHighlightEdge);
        // An edge two pixels wide where there is room for it, none below
        // zoom 3 (the fill alone shows there).
        const int edge_width = zoom >= 6 ? 2 : zoom >= 3 ? 1 : 0;
        // The extra column covers a cell cut by the right edge. At zoom 8 and width 100 columns 0
        // to 13 are tried: 12 starts at 96 and is clipped, 13 starts at 104 and is skipped as
        // empty.
        const int last_col = std::min(columns - 1, m_view.first_col + size.width() / zoom + 1);
        const int last_row = std::min(rows - 1, m_view.first_row + size.height() / zoom + 1);
        for (int r = first_row; r <= last_row; ++r) {
            for (int c = first_col; c <= last_col; ++c) {
                if (!marked(c, r)) continue;
                const QRect square = QRect((c - m_view.first_col) * zoom, (r - m_view.first_row) * zoom, zoom, zoom) &
                                     m_highlight_picture.rect();
                if (square.isEmpty()) continue;
                // Only a side without a highlighted neighbour gets an edge, so touching cells
                // share one outline around the group.
                const bool left = !marked(c - 1, r), right = !marked(c + 1, r);
                const bool top = !marked(c, r - 1), bottom = !marked(c, r + 1);
                // The cell's corner before clipping: edges are measured from here, so a cell cut
                // by the view shows no false edge along the cut.
                const int x0 = (c - m_view.first_col) * zoom;
                const int y0 = (r - m_view.first_row) * zoom;
                for (int y = square.top(); y <= square.bottom(); ++y) {
                    auto* line = reinterpret_cast<QRgb*>(m_highlight_picture.scanLine(y));
                    // At zoom 8 with an edge of 2, an open top colours pixel rows 0 and 1 of the
                    // cell and an open bottom rows 6 and 7.
                    const bool edge_row = (top && y - y0 < edge_width) || (bottom && y0 + zoom - 1 - y < edge_width);
                    for (int x = square.left(); x <= square.right(); ++x) {
                        const bool on_edge =
                            edge_row || (left && x - x0 < edge_width) || (right && x0 + zoom - 1 - x < edge_width);
                        line[x] = on_edge ? edge : fill;
                    }
                }
            }
        }
    }
    painter.drawImage(0, 0, m_highlight_picture);
}

// ---- View > Unused Tiles ---------------------------------------------------------------

void MapWindow::build_usage_commands() {
    // Has to run before the first apply_palette, which starts this timer. Single shot with
    // interval 0, it fires when the program is next idle, and draw_palette_in_idle starts it again
    // while entries remain.
    m_idle_drawing = new QTimer(this);
    m_idle_drawing->setSingleShot(true);
    m_idle_drawing->setInterval(0);
    connect(m_idle_drawing, &QTimer::timeout, this, &MapWindow::draw_palette_in_idle);
    // The column keeps no pictures or texts of its own making but asks for them here, which is
    // what lets an entry stay undrawn until something needs it.
    m_column->picture_of = [this](int number) { return entry_picture(number); };
    m_column->tooltip_of = [this](int number) { return palette_tooltip(number); };
    m_column->accessible_name_of = [this](int number) { return palette_accessible_name(number); };
    connect(m_column, &PaletteColumn::menu_requested, this, &MapWindow::palette_entry_menu);

    m_view_menu->addSeparator();
    QAction* unused =
        m_view_menu->addAction(m_config.unused_title + QStringLiteral("…"), this, &MapWindow::show_unused_entries);
    unused->setObjectName(QStringLiteral("unused_entries"));
    unused->setStatusTip(tr("Lists the palette entries no cell uses"));
}

void MapWindow::show_unused_entries() {
    // Made at the first use and then kept. fill_unused_list finds the list and the label by their
    // object names, so these must stay the same in both methods.
    if (!m_unused_dialog) {
        m_unused_dialog = new QDialog(this);
        m_unused_dialog->setObjectName(QStringLiteral("unused_entries"));
        m_unused_dialog->setWindowTitle(m_config.unused_title);
        auto* layout = new QVBoxLayout(m_unused_dialog);
        auto* summary = new QLabel(m_unused_dialog);
        summary->setObjectName(QStringLiteral("unused_summary"));
        summary->setWordWrap(true);
        layout->addWidget(summary);
        auto* list = new QListWidget(m_unused_dialog);
        list->setObjectName(QStringLiteral("unused_list"));
        layout->addWidget(list);
        // A double click makes the entry current and shows its button.
        connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            const int number = item->data(Qt::UserRole).toInt();
            pick_entry(number);
            m_column->show_entry(number);
        });
        // The list follows edits while it is open.
        connect(&m_doc.journal().stack(), &QUndoStack::indexChanged, m_unused_dialog, [this] {
            // A hidden dialog is not kept current, which saves counting at each edit;
            // show_unused_entries fills it before it is shown again.
            if (m_unused_dialog->isVisible()) fill_unused_list();
        });
        m_unused_dialog->resize(320, 360);
    }
    fill_unused_list();
    bring_forward(*m_unused_dialog);
}

void MapWindow::fill_unused_list() {
    auto* list = m_unused_dialog->findChild<QListWidget*>(QStringLiteral("unused_list"));
    auto* summary = m_unused_dialog->findChild<QLabel*>(QStringLiteral("unused_summary"));
    list->clear();
    const std::vector<int> unused = unused_entries();
    for (const int number : unused) {
        auto* item =
            new QListWidgetItem(QStringLiteral("%1  %2").arg(palette_caption(number), m_entry_files[number]), list);
        // The double click reads the entry's number from here, not from the text or the row.
        item->setData(Qt::UserRole, number);
        // Draws the entry if it is not drawn yet, so opening a long list may do at once what idle
        // drawing had left.
        item->setIcon(QIcon(QPixmap::fromImage(entry_picture(number))));
    }
    // Asked first, because the list is empty without a map too and would otherwise be reported as
    // every entry being used.
    if (m_doc.map().empty())
        summary->setText(tr("No map is loaded."));
    else if (unused.empty())
        summary->setText(tr("Every one of the %1 palette entries is used by some cell.").arg(m_palette.entries.size()));
    else
        summary->setText(tr("%1 of the %2 palette entries are used by no cell of %3. A double click makes "
                            "one current.")
                             .arg(unused.size())
                             .arg(m_palette.entries.size())
                             .arg(QFileInfo(m_doc.path()).fileName()));
}
