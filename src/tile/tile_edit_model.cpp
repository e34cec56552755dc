#include "tile/tile_edit_model.h"

#include "tile/number_text.h"
#include "tile/tile_file.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

bool same_objects(const TileDefinition& a, const TileDefinition& b) {
    if (a.object_count != b.object_count) return false;
    for (int i = 1; i <= a.object_count; ++i)
        if (!(a.row(i) == b.row(i))) return false;
    return true;
}

QString TileEditModel::list_text(int index) const { return QString::fromLatin1(m_def.row(index + 1).name); }

TileObject* TileEditModel::selected_row() {
    if (m_selected < 0 || m_selected >= m_def.object_count) return nullptr;
    return &m_def.row(m_selected + 1);
}

TileEditModel::Changes TileEditModel::select(int index) {
    m_selected = index >= 0 && index < m_def.object_count ? index : -1;
    const TileObject* row = selected_row();
    if (!row) {
        m_fields.fill(QString());
        return Fields | Selection | Drawing;
    }
    // Each filled field is stored back, as if the user had typed it: the
    // numbers end up as their 7-digit texts read back.
    const QString name = QString::fromLatin1(row->name);
    for (int i = 1; i < kFieldCount; ++i) edit_field(i, field_form(row->column(i)));
    edit_field(0, name);
    return Fields | Selection | ListEntry | Drawing;
}

TileEditModel::Changes TileEditModel::edit_field(int index, const QString& text) {
    if (index < 0 || index >= kFieldCount) return None;
    m_fields[static_cast<std::size_t>(index)] = text;
    TileObject* row = selected_row();
    if (!row) return None;
    if (index == 0) {
        row->name = text.toLatin1();
        return ListEntry | Drawing;
    }
    // A text that is not a number (or not a finite single) keeps the value.
    const std::optional<float> value = parse_field_number(text);
    if (value && std::isfinite(*value)) row->set_column(index, *value);
    return Drawing;
}

TileEditModel::Changes TileEditModel::add() {
    if (!can_add()) return None;
    ++m_def.object_count;
    m_def.row(m_def.object_count) = TileObject{};
    return List | Selection | Commands | Drawing;
}

TileEditModel::Changes TileEditModel::remove() {
    if (!can_delete()) return None;
    const int count = m_def.object_count;
    const int gone = m_selected >= 0 && m_selected < count ? m_selected + 1 : 1;
    for (int r = gone; r < count; ++r) m_def.row(r) = m_def.row(r + 1);
    m_def.row(count) = TileObject{};
    m_def.object_count = static_cast<std::int16_t>(count - 1);
    m_view.grabbed_object = 0;
    // The entry that moved into the deleted one's place stays selected, and
    // the fields show it.
    return select(m_selected) | List | Commands;
}

TileEditModel::Changes TileEditModel::set_top_view(bool top) {
    m_view.top_view = top;
    return Drawing;
}

int TileEditModel::pick(float x, float y) const {
    const float bound = 0.02f * m_view.span;
    for (int i = 1; i <= m_def.object_count; ++i) {
        const TileObject& o = m_def.row(i);
        const float v = m_view.top_view ? o.y_pos : o.z_pos;
        if (std::fabs(o.x_pos - x) < bound && std::fabs(v - y) < bound) return i;
    }
    return 0;
}

TileEditModel::Changes TileEditModel::mouse_down(int buttons, double x, double y) {
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    m_press_x = fx;
    m_press_y = fy;
    m_press_span = m_view.span;
    if (buttons & 1) {
        if (const int row = pick(fx, fy)) {
            const Changes c = select(row - 1);
            m_view.grabbed_object = static_cast<std::int16_t>(row);
            return c;
        }
    }
    m_view.grabbed_object = 0;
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
    const int grabbed = m_view.grabbed_object;
    if (grabbed <= 0) {
        // The coordinates follow every redraw, so this keeps the point
        // pressed under the pointer.
        m_view.centre_x -= fx - m_press_x;
        m_view.centre_y -= fy - m_press_y;
        return Drawing;
    }
    if (grabbed > m_def.object_count) return None;
    TileObject& o = m_def.row(grabbed);
    o.x_pos = fx;
    (m_view.top_view ? o.y_pos : o.z_pos) = fy;
    return Drawing;
}

TileEditModel::Changes TileEditModel::mouse_up(int, double, double) {
    const int grabbed = m_view.grabbed_object;
    if (grabbed < 1 || grabbed > m_def.object_count || m_selected != grabbed - 1) return None;
    const TileObject& o = m_def.row(grabbed);
    const QString x = field_form(o.x_pos), y = field_form(o.y_pos), z = field_form(o.z_pos);
    edit_field(1, x);
    edit_field(2, y);
    edit_field(3, z);
    return Fields | Drawing;
}

std::optional<QString> TileEditModel::read_file(const QString& path, Changes* changes) {
    TileDefinition loaded;
    if (const auto error = read_tile_file(path, loaded)) return error->message();
    m_def = loaded;
    m_saved = loaded;
    m_current_path = QFileInfo(path).absoluteFilePath();
    m_view.grabbed_object = 0;
    if (changes) *changes = select(-1) | List | Commands;
    return std::nullopt;
}

std::optional<QString> TileEditModel::save_file(const QString& path, Changes* changes) {
    QString reason;
    if (!write_tile_file(path, m_def, &reason)) return reason;
    // The names now read as the file holds them, so what the editor shows
    // is what a later read gives.
    Changes c = None;
    for (int i = 1; i <= m_def.object_count; ++i) {
        TileObject& o = m_def.row(i);
        const QByteArray written = writable_name(o.name);
        if (written == o.name) continue;
        o.name = written;
        c |= List | Drawing;
        if (i - 1 == m_selected) {
            m_fields[0] = QString::fromLatin1(written);
            c |= Fields;
        }
    }
    m_saved = m_def;
    m_current_path = QFileInfo(path).absoluteFilePath();
    if (changes) *changes = c | Drawing;
    return std::nullopt;
}

bool TileEditModel::unsaved() const { return !same_objects(m_def, m_saved); }
