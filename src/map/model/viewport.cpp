#include "map/model/viewport.h"

#include "common/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Sets `field` to `value` when it fits; reports whether it did.
bool assign(std::int16_t& field, std::optional<std::int16_t> value) {
    if (!value) return false;
    field = *value;
    return true;
}

int clamp_level(int level) { return std::clamp(level, Viewport::kMinLevel, static_cast<int>(Viewport::kMaxZoom)); }

// `value` less the remainder of its division by `shrink`, rounded towards
// minus infinity: the first cell of the pixel that holds cell `value`.
int pixel_start(int value, int shrink) {
    if (shrink <= 1) return value;
    const int rem = ((value % shrink) + shrink) % shrink;
    return value - rem;
}

// `value` moved to the nearest multiple of `shrink`.
std::optional<std::int16_t> nearest_pixel(double value, int shrink) {
    if (shrink <= 1) return numbers::to_int16(value);
    return numbers::to_int16(numbers::round_half_even(value / shrink) * shrink);
}

// Below zoom 1 the origin stays on whole pixels.
void keep_whole_pixels(Viewport& vp) {
    if (vp.shrink <= 1) return;
    vp.origin_col = static_cast<std::int16_t>(pixel_start(vp.origin_col, vp.shrink));
    vp.origin_row = static_cast<std::int16_t>(pixel_start(vp.origin_row, vp.shrink));
}

}  // namespace

int zoom_level(const Viewport& vp) {
    if (vp.shrink <= 1) return vp.zoom;
    int level = 1;
    for (int s = vp.shrink; s > 1; s /= 2) --level;
    return level;
}

void set_zoom_level(Viewport& vp, int level) {
    level = clamp_level(level);
    if (level >= 1) {
        vp.zoom = static_cast<std::int16_t>(level);
        vp.shrink = 1;
        return;
    }
    vp.zoom = 1;
    vp.shrink = static_cast<std::int16_t>(1 << (1 - level));
}

double pixels_per_cell(const Viewport& vp) {
    if (vp.zoom < 1) return 0;
    return vp.shrink > 1 ? 1.0 / vp.shrink : vp.zoom;
}

QString zoom_text(const Viewport& vp) {
    return vp.shrink > 1 ? QStringLiteral("1/%1").arg(vp.shrink) : QString::number(vp.zoom);
}

bool compute_first_cell(Viewport& vp) {
    bool ok = assign(vp.first_col, numbers::add16(vp.origin_col, vp.drag_cols));
    ok &= assign(vp.first_row, numbers::add16(vp.origin_row, vp.drag_rows));
    vp.first_col = static_cast<std::int16_t>(pixel_start(vp.first_col, vp.shrink));
    vp.first_row = static_cast<std::int16_t>(pixel_start(vp.first_row, vp.shrink));
    return ok;
}

bool compute_visible_range(Viewport& vp, QSizeF view) {
    bool ok = compute_first_cell(vp);
    if (vp.zoom != 0) {
        const double ppc = pixels_per_cell(vp);
        ok &= assign(vp.visible_cols, numbers::to_int16(view.width() / ppc + 1));
        ok &= assign(vp.visible_rows, numbers::to_int16(view.height() / ppc + 1));
    } else {
        ok = false;
    }
    ok &= assign(vp.last_col, numbers::add16(vp.first_col, vp.visible_cols));
    ok &= assign(vp.last_row, numbers::add16(vp.first_row, vp.visible_rows));
    return ok;
}

std::optional<CellPos> pick_cell(const Viewport& vp, double x, double y) {
    if (vp.zoom == 0) return std::nullopt;
    if (vp.shrink > 1) {
        // The first cell of the pixel under the pointer.
        const auto c = numbers::to_int16(std::floor(x) * vp.shrink + vp.first_col);
        const auto r = numbers::to_int16(std::floor(y) * vp.shrink + vp.first_row);
        if (!c || !r) return std::nullopt;
        return CellPos{*c, *r};
    }
    const double ppc = pixels_per_cell(vp);
    // The half-cell shift makes the press pick the cell whose centre is nearest.
    const auto c = numbers::to_int16(x / ppc + vp.first_col - 0.5);
    const auto r = numbers::to_int16(y / ppc + vp.first_row - 0.5);
    if (!c || !r) return std::nullopt;
    return CellPos{*c, *r};
}

std::optional<CellPos> drop_cell(Viewport& vp, double x, double y) {
    if (!compute_first_cell(vp)) return std::nullopt;
    return pick_cell(vp, x, y);
}

QRect cells_on_view(const QRect& cells, const Viewport& vp) {
    const long long zoom = std::max<int>(1, vp.zoom);
    const long long shrink = std::max<int>(1, vp.shrink);
    // Pixel of a cell edge: (c - first) * zoom / shrink, rounded down for
    // the left edge and up for the right one.
    const auto floor_div = [](long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); };
    const long long left = floor_div((cells.left() - static_cast<long long>(vp.first_col)) * zoom, shrink);
    const long long top = floor_div((cells.top() - static_cast<long long>(vp.first_row)) * zoom, shrink);
    const long long right = -floor_div(-(cells.right() + 1 - static_cast<long long>(vp.first_col)) * zoom, shrink) - 1;
    const long long bottom =
        -floor_div(-(cells.bottom() + 1 - static_cast<long long>(vp.first_row)) * zoom, shrink) - 1;
    const auto clamp = [](long long v) { return static_cast<int>(std::clamp<long long>(v, -(1 << 24), 1 << 24)); };
    return QRect(QPoint(clamp(left), clamp(top)), QPoint(clamp(right), clamp(bottom)));
}

bool pan_drag(Viewport& vp, double x, double y) {
    if (vp.zoom == 0) return false;
    if (vp.shrink > 1) {
        // Whole pixels, so that the cells sharing a pixel stay together.
        bool ok = assign(vp.drag_cols, nearest_pixel((vp.press_x - x) * vp.shrink, vp.shrink));
        ok &= assign(vp.drag_rows, nearest_pixel((vp.press_y - y) * vp.shrink, vp.shrink));
        return ok;
    }
    bool ok = assign(vp.drag_cols, numbers::to_int16((vp.press_x - x) / vp.zoom));
    ok &= assign(vp.drag_rows, numbers::to_int16((vp.press_y - y) / vp.zoom));
    return ok;
}

bool zoom_drag(Viewport& vp, double /*x*/, double y, QSizeF view) {
    const double old = pixels_per_cell(vp);
    const auto raw = numbers::to_int16((vp.press_y - y) / 10.0 + vp.press_zoom);
    if (!raw) return false;
    set_zoom_level(vp, *raw);
    if (old == 0) return false;
    // Keep the cell at the view's centre: the view spans size / zoom cells,
    // so the origin moves by half the change of that span.
    const double now = pixels_per_cell(vp);
    const double w = view.width();
    const double h = view.height();
    bool ok = assign(vp.origin_col, nearest_pixel(vp.origin_col - (w / now - w / old) / 2, vp.shrink));
    ok &= assign(vp.origin_row, nearest_pixel(vp.origin_row - (h / now - h / old) / 2, vp.shrink));
    keep_whole_pixels(vp);
    return ok;
}

bool track(Viewport& vp, double x, double y) {
    bool ok = assign(vp.press_x, numbers::to_int16(x));
    ok &= assign(vp.press_y, numbers::to_int16(y));
    vp.press_zoom = static_cast<float>(zoom_level(vp));
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    return ok;
}

bool commit(Viewport& vp) {
    bool ok = assign(vp.origin_col, numbers::add16(vp.origin_col, vp.drag_cols));
    ok &= assign(vp.origin_row, numbers::add16(vp.origin_row, vp.drag_rows));
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    keep_whole_pixels(vp);
    return ok;
}

int wheel_zoom_level(int level, int steps) {
    int z = clamp_level(level);
    for (; steps > 0 && z < Viewport::kMaxZoom; --steps) z += z < 1 ? 1 : std::max(1, z / 4);
    for (; steps < 0 && z > Viewport::kMinLevel; ++steps) z -= z <= 1 ? 1 : std::max(1, z / 5);
    return clamp_level(z);
}

bool zoom_at(Viewport& vp, double x, double y, int level) {
    if (vp.zoom < Viewport::kMinZoom) return false;
    const int old_level = zoom_level(vp);
    level = clamp_level(level);
    if (level == old_level) return false;
    const double old = pixels_per_cell(vp);
    set_zoom_level(vp, level);
    const double now = pixels_per_cell(vp);
    // The pointer stays over the same point of the map: x / old + origin
    // equals x / now + new origin, rounded to a whole cell (or pixel).
    assign(vp.origin_col, nearest_pixel(vp.origin_col + x / old - x / now, vp.shrink));
    assign(vp.origin_row, nearest_pixel(vp.origin_row + y / old - y / now, vp.shrink));
    keep_whole_pixels(vp);
    return true;
}

bool wheel_zoom(Viewport& vp, double x, double y, int steps) {
    if (vp.zoom < Viewport::kMinZoom) return false;
    return zoom_at(vp, x, y, wheel_zoom_level(zoom_level(vp), steps));
}

bool fit_map(Viewport& vp, QSizeF view, int width, int height) {
    if (width < 1 || height < 1 || view.width() < 1 || view.height() < 1) return false;
    const double room = std::min(view.width() / width, view.height() / height);
    int level = Viewport::kMinLevel;
    if (room >= 1) {
        level = std::min(static_cast<int>(room), static_cast<int>(Viewport::kMaxZoom));
    } else {
        // The largest shrink below which the map would not fit.
        for (int l = 0; l >= Viewport::kMinLevel; --l) {
            if (room * (1 << (1 - l)) >= 1) {
                level = l;
                break;
            }
        }
    }
    set_zoom_level(vp, level);
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    // Half the room left over on each side, in whole cells (whole pixels
    // below zoom 1); none when the map does not fit.
    const double ppc = pixels_per_cell(vp);
    const double spare_cols = std::max(0.0, (std::floor(view.width()) / ppc - width) / 2);
    const double spare_rows = std::max(0.0, (std::floor(view.height()) / ppc - height) / 2);
    vp.origin_col = static_cast<std::int16_t>(-pixel_start(static_cast<int>(spare_cols), vp.shrink));
    vp.origin_row = static_cast<std::int16_t>(-pixel_start(static_cast<int>(spare_rows), vp.shrink));
    return true;
}

bool pan_by(Viewport& vp, int cols, int rows) {
    if (vp.shrink > 1) {
        // Whole pixels, at least one.
        const auto whole = [s = int(vp.shrink)](int cells) {
            if (cells == 0) return 0;
            const int pixels = std::max(1, std::abs(cells) / s);
            return (cells > 0 ? pixels : -pixels) * s;
        };
        cols = whole(cols);
        rows = whole(rows);
    }
    const auto col = numbers::add16(vp.origin_col, cols);
    const auto row = numbers::add16(vp.origin_row, rows);
    if (!col || !row) return false;
    vp.origin_col = *col;
    vp.origin_row = *row;
    keep_whole_pixels(vp);
    return true;
}

bool centre_on(Viewport& vp, double col, double row, QSizeF view) {
    const double ppc = pixels_per_cell(vp);
    if (ppc == 0) return false;
    const auto c = nearest_pixel(col - view.width() / ppc / 2, vp.shrink);
    const auto r = nearest_pixel(row - view.height() / ppc / 2, vp.shrink);
    if (!c || !r) return false;
    vp.origin_col = *c;
    vp.origin_row = *r;
    vp.drag_cols = 0;
    vp.drag_rows = 0;
    keep_whole_pixels(vp);
    return true;
}

QPointF view_centre(const Viewport& vp, QSizeF view) {
    const double ppc = pixels_per_cell(vp);
    if (ppc == 0) return {};
    return {vp.first_col + view.width() / ppc / 2, vp.first_row + view.height() / ppc / 2};
}
