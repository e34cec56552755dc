#pragma once
// Pixel probes for tests that draw tiles.
#include "common/drawing_surface.h"
#include "tile/tile_definition.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <cmath>
#include <initializer_list>

namespace tile_test {

inline TileObject make(const char* name, float x, float y, float z, float s = 0, float sx = 0, float sy = 0,
                       float sz = 0) {
    return TileObject{name, x, y, z, s, sx, sy, sz};
}

inline TileDefinition definition(std::initializer_list<TileObject> objects) {
    TileDefinition def;
    for (const TileObject& o : objects) def.rows[std::size_t(def.object_count++)] = o;
    return def;
}

// The pixel that holds the tile-unit point (x, y) on the surface.
inline QPoint pixel_of(const DrawingSurface& s, double x, double y) {
    const QPointF p = s.to_pixels(x, y);
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}

inline QColor color_at(const QImage& image, QPoint p) { return image.valid(p) ? image.pixelColor(p) : QColor(); }

// True when a pixel of `color` lies within `radius` pixels of p.
inline bool color_near(const QImage& image, QPoint p, QColor color, int radius = 1) {
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (color_at(image, p + QPoint(dx, dy)) == color) return true;
    return false;
}

inline int count_color(const QImage& image, QColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color) ++n;
    return n;
}

// Pixels in `rect` that are mostly red: selected glyphs and names, whose
// text may be smoothed into the background.
inline int count_reddish(const QImage& image, const QRect& rect) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = color_at(image, QPoint(x, y));
            if (c.isValid() && c.red() > 150 && c.green() < c.red() - 60 && c.blue() < c.red() - 60) ++n;
        }
    return n;
}

// Length of the run of `color` pixels through p, along a row (horizontal)
// or a column.
inline int run_through(const QImage& image, QPoint p, QColor color, bool horizontal) {
    if (color_at(image, p) != color) return 0;
    const QPoint step = horizontal ? QPoint(1, 0) : QPoint(0, 1);
    int n = 1;
    for (QPoint q = p + step; color_at(image, q) == color; q += step) ++n;
    for (QPoint q = p - step; color_at(image, q) == color; q -= step) ++n;
    return n;
}

}  // namespace tile_test
