// Palette thumbnail figure: the thumbnail of a tile of 200 roads whose
// numbers reach to 1e20 ("Road 0.5 0 1e20 1e30 62.83 1e38 4"), drawn within
// reach, against the thumbnail of a tile of 200 ordinary roads.
#include "figures.h"

#include "support/road_tiles.h"
#include "tile/thumbnail.h"

#include <benchmark/benchmark.h>

namespace {

void thumbnail(benchmark::State& state, bool huge) {
    const TileDefinition def = two_hundred_roads(huge);
    DrawingSurface surface(QSize(kThumbnailSize, kThumbnailSize), QColor(255, 255, 255));
    for (auto _ : state) {
        draw_thumbnail(surface, def);
        benchmark::DoNotOptimize(surface.kept_image().constBits());
    }
}
void thumbnail_ordinary_roads(benchmark::State& state) { thumbnail(state, false); }
void thumbnail_huge_roads(benchmark::State& state) { thumbnail(state, true); }

}  // namespace

GL_FIGURE_GOAL("thumbnail_huge_roads", 2.0,
               "thumbnail of a tile of 200 roads reaching to 1e20 / of a tile of 200 ordinary roads");
GL_PAIR_IN("thumbnail_huge_roads", thumbnail_ordinary_roads, thumbnail_huge_roads, benchmark::kMicrosecond);
