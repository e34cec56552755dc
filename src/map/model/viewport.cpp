#include "map/model/viewport.h"

#include "common/numbers.h"

#include <algorithm>

namespace {

// Sets `field` to `value` when it fits; reports whether it did.
bool assign(std::int16_t& field, std::optional<std::int16_t> value) {
    if (!value) return false;
    field = *value;
    return true;
}

int clamp_zoom(int zoom) { return std::clamp(zoom, Viewport::kMinZoom, Viewport::kMaxZoom); }

}  // namespace

bool compute_first_cell(Viewport& vp) {
    bool ok = assign(vp.first_col, numbers::add16(vp.origin_col, vp.drag_cols));
    ok &= assign(vp.first_row, numbers::add16(vp.origin_row, vp.drag_rows));
    return ok;
}

bool compute_visible_range(Viewport& vp, QSizeF view) {
    bool ok = compute_first_cell(vp);
    if (vp.zoom != 0) {
        ok &= assign(vp.visible_cols, numbers::to_int16(view.width() / vp.zoom + 1));
        ok &= assign(vp.visible_rows, numbers::to_int16(view.height() / vp.zoom + 1));
    } else {
        ok = false;
    }
    ok &= assign(vp.last_col, numbers::add16(vp.first_col, vp.visible_cols));
    ok &= assign(vp.last_row, numbers::add16(vp.first_row, vp.visible_rows));
    return ok;
}

std::optional<CellPos> pick_cell(const Viewport& vp, double x, double y) {
    if (vp.zoom == 0) return std::nullopt;
    // The half-cell shift makes the press pick the cell whose centre is nearest.
    const auto c = numbers::to_int16(x / vp.zoom + vp.first_col - 0.5);
    const auto r = numbers::to_int16(y / vp.zoom + vp.first_row - 0.5);
    if (!c || !r) return std::nullopt;
    return CellPos{*c, *r};
}

std::optional<CellPos> drop_cell(Viewport& vp, double x, double y) {
    if (!compute_first_cell(vp)) return std::nullopt;
    return pick_cell(vp, x, y);
}

bool pan_drag(Viewport& vp, double x, double y) {
    if (vp.zoom == 0) return false;
    bool ok = assign(vp.drag_cols, numbers::to_int16((vp.press_x - x) / vp.zoom));
    ok &= assign(vp.drag_rows, numbers::to_int16((vp.press_y - y) / vp.zoom));
    return ok;
}

bool zoom_drag(Viewport& vp, double /*x*/, double y, QSizeF view) {
    const int old = vp.zoom;
    const auto raw = numbers::to_int16((vp.press_y - y) / 10.0 + vp.press_zoom);
    if (!raw) return false;
    vp.zoom = static_cast<std::int16_t>(clamp_zoom(*raw));
    if (old == 0) return false;
    // Keep the cell at the view's centre: the view spans size / zoom cells,
    // so the origin moves by half the change of that span.
    const double w = view.width();
    const double h = view.height();
    bool ok = assign(vp.origin_col, numbers::to_int16(vp.origin_col - (w / vp.zoom - w / old) / 2));
    ok &= assign(vp.origin_row, numbers::to_int16(vp.origin_row - (h / vp.zoom - h / old) / 2));
    return ok;
}

bool track(Viewport& vp, double x, double y) {
    bool ok = assign(vp.press_x, numbers::to_int16(x));
    ok &= assign(vp.press_y, numbers::to_int16(y));
    vp.press_zoom = vp.zoom;
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    return ok;
}

bool commit(Viewport& vp) {
    bool ok = assign(vp.origin_col, numbers::add16(vp.origin_col, vp.drag_cols));
    ok &= assign(vp.origin_row, numbers::add16(vp.origin_row, vp.drag_rows));
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    return ok;
}

bool view_mouse_move(Viewport& vp, int buttons, double x, double y, QSizeF view) {
    if (buttons & kLeftButton) {
        pan_drag(vp, x, y);
        return true;
    }
    if (buttons & kRightButton) {
        zoom_drag(vp, x, y, view);
        return true;
    }
    if (buttons == 0) track(vp, x, y);
    return false;
}

int wheel_zoom_level(int zoom, int steps) {
    int z = clamp_zoom(zoom);
    for (; steps > 0 && z < Viewport::kMaxZoom; --steps) z += std::max(1, z / 4);
    for (; steps < 0 && z > Viewport::kMinZoom; ++steps) z -= std::max(1, z / 5);
    return clamp_zoom(z);
}

bool fit_map(Viewport& vp, QSizeF view, int width, int height) {
    if (width < 1 || height < 1 || view.width() < 1 || view.height() < 1) return false;
    const int zoom = std::clamp(static_cast<int>(std::min(view.width() / width, view.height() / height)),
                                static_cast<int>(Viewport::kMinZoom), static_cast<int>(Viewport::kMaxZoom));
    vp.zoom = static_cast<std::int16_t>(zoom);
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    // Half the room left over on each side, in whole cells; none when the
    // map does not fit.
    vp.origin_col = static_cast<std::int16_t>(-std::max(0, (static_cast<int>(view.width()) / zoom - width) / 2));
    vp.origin_row = static_cast<std::int16_t>(-std::max(0, (static_cast<int>(view.height()) / zoom - height) / 2));
    return true;
}

bool wheel_zoom(Viewport& vp, double x, double y, int steps) {
    const int old = vp.zoom;
    if (old < Viewport::kMinZoom) return false;
    const int zoom = wheel_zoom_level(old, steps);
    if (zoom == old) return false;
    vp.zoom = static_cast<std::int16_t>(zoom);
    // The pointer stays over the same point of the map: x / old + origin
    // equals x / zoom + new origin, rounded to a whole cell.
    assign(vp.origin_col, numbers::to_int16(vp.origin_col + x / old - x / zoom));
    assign(vp.origin_row, numbers::to_int16(vp.origin_row + y / old - y / zoom));
    return true;
}
