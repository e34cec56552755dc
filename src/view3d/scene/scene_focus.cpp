/*
 * Chooses the ground point the view opens on from where the tiles with objects stand. One pass
 * over the object map counts such cells for each square of the grid and sums their positions; a
 * second pass over the squares picks the fullest, using the mean position to settle ties. The mean
 * therefore has to be known before the squares are compared.
 */
#include "view3d/scene/scene_focus.h"

#include <limits>
#include <vector>

QVector3D scene_focus(const SceneModel& scene) {
    const QSize extent = scene.object_extent();
    std::array<bool, 256> stands{};
    // Value 0 stays false, since blank cells hold no tile.
    for (int v = 1; v < 256; ++v) stands[std::size_t(v)] = !scene.mesh(v).empty();
    // Rounded up, so a strip left at the edge gets a square too: 70 cells across give 3 squares,
    // the last one 6 cells wide.
    const int across = (extent.width() + kFocusSquare - 1) / kFocusSquare;
    const int down = (extent.height() + kFocusSquare - 1) / kFocusSquare;
    std::vector<int> counts(std::size_t(across) * std::size_t(down), 0);
    double sum_col = 0, sum_row = 0;
    long long count = 0;
    for (int r = 0; r < extent.height(); ++r)
        for (int c = 0; c < extent.width(); ++c) {
            if (!stands[std::size_t(scene.object_value(c, r))]) continue;
            ++counts[std::size_t(r / kFocusSquare) * std::size_t(across) + std::size_t(c / kFocusSquare)];
            // The half moves from the cell's corner to its middle.
            sum_col += c + 0.5;
            sum_row += r + 0.5;
            ++count;
        }
    if (count == 0) {
        const QSize ground = scene.extent();
        // The ground's extent also takes in the texture map, which may be larger than the object
        // map.
        return {float(ground.width()) / 2.0f, float(ground.height()) / 2.0f, 0.0f};
    }
    const double mean_col = sum_col / double(count), mean_row = sum_row / double(count);
    int best = -1;
    double best_distance = std::numeric_limits<double>::max();
    QVector3D focus;
    for (int sy = 0; sy < down; ++sy)
        for (int sx = 0; sx < across; ++sx) {
            const int n = counts[std::size_t(sy) * std::size_t(across) + std::size_t(sx)];
            // The square's middle, within the map.
            const double col = (sx * kFocusSquare + std::min((sx + 1) * kFocusSquare, extent.width())) / 2.0;
            const double row = (sy * kFocusSquare + std::min((sy + 1) * kFocusSquare, extent.height())) / 2.0;
            const double d = (col - mean_col) * (col - mean_col) + (row - mean_row) * (row - mean_row);
            // With best at -1 the first square is taken whatever it holds. Where count and
            // distance are both equal, the earlier square in row order stays.
            if (n > best || (n == best && d < best_distance)) {
                best = n;
                best_distance = d;
                focus = QVector3D(float(col), float(row), 0.0f);
            }
        }
    return focus;
}
