#include "tile/tile_view.h"

#include <array>
#include <utility>

TileObjectKind object_kind(const QByteArray& name) {
    // The order decides names holding two keywords ("SmokeLight" is a light).
    static const std::array<std::pair<const char*, TileObjectKind>, 7> keywords{{
        {"Sphere", TileObjectKind::sphere},
        {"Light", TileObjectKind::light},
        {"Thermal", TileObjectKind::thermal},
        {"Smoke", TileObjectKind::smoke},
        {"Array", TileObjectKind::array},
        {"Road", TileObjectKind::road},
        {"Patch", TileObjectKind::patch},
    }};
    for (const auto& [word, kind] : keywords)
        if (name.contains(word)) return kind;
    return TileObjectKind::other;
}
