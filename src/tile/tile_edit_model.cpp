#include "tile/tile_edit_model.h"

#include "tile/number_text.h"
#include "tile/tile_file.h"
#include "tile/tile_text.h"

#include <QFileInfo>
#include <QUndoCommand>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Merge id of the steps of typing into a field.
constexpr int kTypingStep = 1;

// As the steps name them ("Change X pos of Road1").
const char* const kColumnCaptions[TileEditModel::kFieldCount] = {
    QT_TRANSLATE_NOOP("TileText", "Name"),  QT_TRANSLATE_NOOP("TileText", "X pos"),
    QT_TRANSLATE_NOOP("TileText", "Y pos"), QT_TRANSLATE_NOOP("TileText", "Z pos"),
    QT_TRANSLATE_NOOP("TileText", "S"),     QT_TRANSLATE_NOOP("TileText", "Sx"),
    QT_TRANSLATE_NOOP("TileText", "Sy"),    QT_TRANSLATE_NOOP("TileText", "Sz")};

bool name_taken(const TileDefinition& def, const QByteArray& name) {
    for (int i = 1; i <= def.object_count; ++i)
        if (def.row(i).name == name) return true;
    return false;
}

// A new object of `kind` at the centre of `view`, about a tenth of the
// visible area across. The coordinate the view does not show is the
// tile's middle across (Y in the front view) and the ground (Z in the top
// view).
TileObject new_object(TileObjectKind kind, const TileView& view) {
    TileObject o;
    const float size = view.span / 10;
    o.x_pos = view.centre_x;
    o.y_pos = view.top_view ? view.centre_y : 0.5f;
    o.z_pos = view.top_view ? 0.0f : view.centre_y;
    switch (kind) {
        case TileObjectKind::sphere:
            o.s = size * 100;  // radius x 100
            break;
        case TileObjectKind::light:
        case TileObjectKind::thermal:
        case TileObjectKind::smoke:
            break;  // drawn as a fixed mark
        case TileObjectKind::array:
            o.sy = size * 1024;  // height x 1024
            o.sz = size * 1024;  // footprint edge x 1024
            break;
        case TileObjectKind::road:
        case TileObjectKind::patch:
            // A straight run from a little left of the centre, width a fifth of
            // its length; Z is the length, Sz the height the front view shows.
            o.x_pos = view.centre_x - size;
            o.z_pos = 2 * size;
            o.s = size / 5 * 1024;
            o.sz = view.top_view ? 0.0f : view.centre_y * 200;
            break;
        case TileObjectKind::other:
            o.sx = size * 100;
            o.sy = size * 100;
            o.sz = size * 100;
            break;
    }
    return o;
}

}  // namespace

// One step of the history: the state before and after it. A step is
// recorded after its change is made, so its first redo has nothing to do.
class TileEditModel::Step : public QUndoCommand {
public:
    Step(TileEditModel& model, const QString& text, Snapshot before, Snapshot after, int field, unsigned typing)
        : QUndoCommand(text),
          m_model(model),
          m_before(std::move(before)),
          m_after(std::move(after)),
          m_field(field),
          m_typing(typing) {}

    int id() const override { return m_field >= 0 ? kTypingStep : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const Step*>(other);
        if (next->m_field != m_field || next->m_typing != m_typing || next->m_after.selected != m_after.selected)
            return false;
        m_after = next->m_after;
        // Typed back to what it was: the step goes, and with it the unsaved
        // mark when it was the only one.
        setObsolete(m_after.definition.object_count == m_before.definition.object_count &&
                    m_after.definition.rows == m_before.definition.rows);
        return true;
    }
    void undo() override { m_model.restore(m_before); }
    void redo() override {
        if (m_done) m_model.restore(m_after);
        m_done = true;
    }

private:
    TileEditModel& m_model;
    Snapshot m_before;
    Snapshot m_after;
    int m_field;
    unsigned m_typing;
    bool m_done = false;
};

QByteArray new_object_name(const TileDefinition& def, TileObjectKind kind) {
    QByteArray word = kind_word(kind);
    if (!name_taken(def, word)) return word;
    for (int n = 2;; ++n) {
        QByteArray name = word + QByteArray::number(n);
        if (!name_taken(def, name)) return name;
    }
}

TileEditModel::TileEditModel() = default;

QString TileEditModel::list_text(int index) const { return QString::fromLatin1(m_def.row(index + 1).name); }

TileObject* TileEditModel::selected_row() {
    if (m_selected < 0 || m_selected >= m_def.object_count) return nullptr;
    return &m_def.row(m_selected + 1);
}

TileEditModel::Snapshot TileEditModel::snapshot() const { return Snapshot{m_def, m_selected, m_selection}; }

bool TileEditModel::is_selected(int entry) const {
    return std::find(m_selection.begin(), m_selection.end(), entry) != m_selection.end();
}

std::vector<DrawnObject> TileEditModel::selected_shapes() const {
    std::vector<DrawnObject> shapes;
    for (const int entry : m_selection)
        if (auto d = drawn_object(m_def.row(entry + 1), m_view, m_picture)) shapes.push_back(std::move(*d));
    return shapes;
}

TileEditModel::Changes TileEditModel::set_selection(const std::vector<int>& entries, int current) {
    std::vector<int> kept;
    for (const int e : entries)
        if (e >= 0 && e < m_def.object_count && std::find(kept.begin(), kept.end(), e) == kept.end()) kept.push_back(e);
    std::sort(kept.begin(), kept.end());
    const bool current_kept = std::find(kept.begin(), kept.end(), current) != kept.end();
    const Changes changes = select(current_kept ? current : kept.empty() ? -1 : kept.back());
    m_selection = std::move(kept);
    return changes;
}

QString TileEditModel::object_title(int row) const {
    const QByteArray& name = m_def.row(row).name;
    return name.isEmpty() ? TileText::tr("object %1").arg(row) : QString::fromLatin1(name);
}

void TileEditModel::record(const QString& text, Snapshot before, int field) {
    m_history.push(new Step(*this, text, std::move(before), snapshot(), field, m_typing));
}

void TileEditModel::restore(const Snapshot& state) {
    ++m_typing;
    m_drag_start.reset();
    m_drag = Drag::none;
    m_view.grabbed_object = 0;
    m_def = state.definition;
    const Changes changes = set_selection(state.selection, state.selected) | List | Commands;
    if (on_restored) on_restored(changes);
}

TileEditModel::Changes TileEditModel::select(int index) {
    ++m_typing;
    m_selected = index >= 0 && index < m_def.object_count ? index : -1;
    m_selection.assign(m_selected >= 0 ? 1 : 0, m_selected);
    const TileObject* row = selected_row();
    if (!row) {
        m_fields.fill(QString());
        return Fields | Selection | Drawing;
    }
    // Field forms carry every number back to itself, so what the fields
    // show is what the object holds.
    m_fields[0] = QString::fromLatin1(row->name);
    for (int i = 1; i < kFieldCount; ++i) m_fields[static_cast<std::size_t>(i)] = field_form(row->column(i));
    return Fields | Selection | ListEntry | Drawing;
}

TileEditModel::Changes TileEditModel::edit_field(int index, const QString& text) {
    if (index < 0 || index >= kFieldCount) return None;
    m_fields[static_cast<std::size_t>(index)] = text;
    TileObject* row = selected_row();
    if (!row) return None;
    const int row_number = m_selected + 1;
    if (index == 0) {
        const QByteArray name = text.toLatin1();
        if (name == row->name) return ListEntry | Drawing;
        Snapshot before = snapshot();
        const QString title = object_title(row_number);
        row->name = name;
        record(TileText::tr("Rename %1").arg(title), std::move(before), index);
        return ListEntry | Drawing;
    }
    // A text that is not a number (or not a finite single) keeps the value.
    const std::optional<float> value = parse_field_number(text);
    if (!value || !std::isfinite(*value) || *value == row->column(index)) return Drawing;
    Snapshot before = snapshot();
    row->set_column(index, *value);
    record(TileText::tr("Change %1 of %2").arg(TileText::tr(kColumnCaptions[index]), object_title(row_number)),
           std::move(before), index);
    return Drawing;
}

void TileEditModel::commit_field() { ++m_typing; }

TileEditModel::Changes TileEditModel::add(TileObjectKind kind) {
    if (!can_add()) return None;
    Snapshot before = snapshot();
    TileObject added = new_object(kind, m_view);
    added.name = new_object_name(m_def, kind);
    ++m_def.object_count;
    m_def.row(m_def.object_count) = added;
    const Changes changes = select(m_def.object_count - 1);
    record(TileText::tr("Add %1").arg(QString::fromLatin1(added.name)), std::move(before));
    return changes | List | Commands;
}

TileEditModel::Changes TileEditModel::remove() {
    if (!can_delete()) return None;
    Snapshot before = snapshot();
    const int count = m_def.object_count;
    const int gone = m_selected >= 0 && m_selected < count ? m_selected + 1 : 1;
    const QString title = object_title(gone);
    for (int r = gone; r < count; ++r) m_def.row(r) = m_def.row(r + 1);
    m_def.row(count) = TileObject{};
    m_def.object_count = static_cast<std::int16_t>(count - 1);
    m_view.grabbed_object = 0;
    m_drag_start.reset();
    m_drag = Drag::none;
    // The entry that moved into the deleted one's place stays selected, and
    // the fields show it.
    const Changes changes = select(m_selected) | List | Commands;
    record(TileText::tr("Delete %1").arg(title), std::move(before));
    return changes;
}

TileEditModel::Changes TileEditModel::set_top_view(bool top) {
    m_view.top_view = top;
    return Drawing;
}

int TileEditModel::pick(double x, double y) const {
    const std::vector<int> rows = objects_at(m_def, m_view, m_picture, tile_to_pixel(m_view, m_picture, x, y));
    return rows.empty() ? 0 : rows.front();
}

std::optional<QRectF> TileEditModel::rubber_band() const {
    if (m_drag != Drag::band) return std::nullopt;
    return QRectF(QPointF(m_grab_x, m_grab_y), QPointF(m_band_x, m_band_y));
}

TileEditModel::Changes TileEditModel::mouse_down(int buttons, double x, double y, bool extend) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    m_press_x = fx;
    m_press_y = fy;
    m_grab_x = x;
    m_grab_y = y;
    m_band_x = x;
    m_band_y = y;
    m_press_span = m_view.span;
    m_drag_start.reset();
    m_drag = Drag::none;
    m_dragged = false;
    m_view.grabbed_object = 0;
    if (!(buttons & 1)) return select(-1);
    const int row = pick(x, y);
    if (row && extend) {
        // Shift or Ctrl: the object joins the selection or leaves it.
        std::vector<int> entries = m_selection;
        const auto at = std::find(entries.begin(), entries.end(), row - 1);
        if (at == entries.end()) {
            entries.push_back(row - 1);
            return set_selection(entries, row - 1);
        }
        entries.erase(at);
        return set_selection(entries, m_selected == row - 1 ? -1 : m_selected);
    }
    if (row) {
        // A selected object takes the others of the selection along.
        const Changes c = is_selected(row - 1) ? set_selection(m_selection, row - 1) : select(row - 1);
        m_view.grabbed_object = static_cast<std::int16_t>(row);
        m_drag = Drag::move;
        m_drag_start = snapshot();
        return c;
    }
    if (extend) {
        m_drag = Drag::band;
        return Drawing;
    }
    m_drag = Drag::pan;
    return select(-1);
}

TileEditModel::Changes TileEditModel::mouse_move(int buttons, double x, double y) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    if (buttons & 2) {
        // Up (y growing) zooms in, down zooms out; never through zero.
        m_view.span = std::max(m_press_span - (fy - m_press_y), kMinSpan);
        return Drawing;
    }
    if (!(buttons & 1)) return None;
    switch (m_drag) {
        case Drag::none:
            return None;
        case Drag::pan:
            // The coordinates follow every redraw, so this keeps the point
            // pressed under the pointer.
            m_view.centre_x -= fx - m_press_x;
            m_view.centre_y -= fy - m_press_y;
            return Drawing;
        case Drag::band:
            m_band_x = x;
            m_band_y = y;
            return Drawing;
        case Drag::move:
            break;
    }
    if (!m_drag_start) return None;
    // Every selected object keeps its place relative to the pointer.
    m_dragged = m_dragged || x != m_grab_x || y != m_grab_y;
    const double dx = x - m_grab_x, dy = y - m_grab_y;
    for (const int entry : m_selection) {
        const TileObject& start = m_drag_start->definition.row(entry + 1);
        TileObject& o = m_def.row(entry + 1);
        o.x_pos = static_cast<float>(double(start.x_pos) + dx);
        const float v = m_view.top_view ? start.y_pos : start.z_pos;
        (m_view.top_view ? o.y_pos : o.z_pos) = static_cast<float>(double(v) + dy);
    }
    return Drawing;
}

TileEditModel::Changes TileEditModel::mouse_up(int, double x, double y) {
    const Drag drag = std::exchange(m_drag, Drag::none);
    if (drag == Drag::band) return finish_band(x, y);
    if (drag != Drag::move) {
        m_drag_start.reset();
        return None;
    }
    return finish_move();
}

TileEditModel::Changes TileEditModel::finish_band(double x, double y) {
    const QRectF band(tile_to_pixel(m_view, m_picture, m_grab_x, m_grab_y), tile_to_pixel(m_view, m_picture, x, y));
    std::vector<int> entries = m_selection;
    int current = m_selected;
    for (const int row : objects_inside(m_def, m_view, m_picture, band)) {
        entries.push_back(row - 1);
        current = row - 1;
    }
    return set_selection(entries, current) | Drawing;
}

TileEditModel::Changes TileEditModel::finish_move() {
    std::optional<Snapshot> start = std::exchange(m_drag_start, std::nullopt);
    const int grabbed = m_view.grabbed_object;
    if (!start || grabbed < 1 || grabbed > m_def.object_count || m_selected != grabbed - 1) return None;
    // A click that did not move, on one of several selected objects,
    // selects it alone.
    if (!m_dragged && m_selection.size() > 1) return select(grabbed - 1);
    // The objects stay where the fields show them, at 7 significant digits
    // (the pointer is not finer than that).
    int moved = 0;
    for (const int entry : m_selection) {
        TileObject& o = m_def.row(entry + 1);
        for (int i = 1; i <= 3; ++i) o.set_column(i, seven_digit_value(o.column(i)));
        if (!(start->definition.row(entry + 1) == o)) ++moved;
    }
    const TileObject& current = m_def.row(grabbed);
    for (int i = 1; i <= 3; ++i) m_fields[static_cast<std::size_t>(i)] = field_form(current.column(i));
    if (moved == 1 && m_selection.size() == 1)
        record(TileText::tr("Move %1").arg(object_title(grabbed)), std::move(*start));
    else if (moved > 0)
        record(TileText::tr("Move %n objects", nullptr, moved), std::move(*start));
    return Fields | Drawing;
}

std::optional<QString> TileEditModel::read_file(const QString& path, Changes* changes) {
    QByteArray bytes;
    if (const auto error = read_tile_bytes(path, bytes)) return error->message();
    return read_bytes(path, bytes, changes);
}

std::optional<QString> TileEditModel::read_bytes(const QString& path, const QByteArray& bytes, Changes* changes) {
    TileDefinition loaded;
    if (const auto error = parse_tile_bytes(bytes, QFileInfo(path).fileName(), loaded)) return error->message();
    m_def = loaded;
    m_file_bytes = bytes;
    m_current_path = QFileInfo(path).absoluteFilePath();
    m_view.grabbed_object = 0;
    m_drag_start.reset();
    m_drag = Drag::none;
    m_history.clear();
    if (changes) *changes = select(-1) | List | Commands;
    return std::nullopt;
}

TileEditModel::Changes TileEditModel::restore_definition(const TileDefinition& definition) {
    Snapshot before = snapshot();
    m_def = definition;
    m_view.grabbed_object = 0;
    m_drag_start.reset();
    m_drag = Drag::none;
    const Changes changes = select(-1) | List | Commands | Drawing;
    record(TileText::tr("Restore"), std::move(before));
    return changes;
}

std::optional<QString> TileEditModel::save_file(const QString& path, Changes* changes, QString* ownership) {
    QString reason;
    if (!write_tile_file(path, m_def, &reason, ownership)) return reason;
    m_file_bytes = tile_file_bytes(m_def);
    // Names the file cannot carry were written in their writable form; the
    // editor takes that form too (as a step of its own), so what it shows
    // is what a later read gives and the clean state matches the file.
    Changes c = Drawing;
    Snapshot before = snapshot();
    bool renamed = false;
    for (int i = 1; i <= m_def.object_count; ++i) {
        TileObject& o = m_def.row(i);
        const QByteArray written = writable_name(o.name);
        if (written == o.name) continue;
        o.name = written;
        renamed = true;
    }
    if (renamed) {
        c |= List | Selection | Fields;
        select(m_selected);
        record(TileText::tr("Rename objects as saved"), std::move(before));
    }
    ++m_typing;
    m_history.setClean();
    m_current_path = QFileInfo(path).absoluteFilePath();
    if (changes) *changes = c;
    return std::nullopt;
}
