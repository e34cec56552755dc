/*
 * Translates object names to kinds and back through one ordered keyword table.
 */
#include "tile/tile_view.h"

#include <array>
#include <utility>

namespace {

// The order decides names holding two keywords ("SmokeLight" is a light).
constexpr std::array<std::pair<const char*, TileObjectKind>, 7> kKeywords{{
    {"Sphere", TileObjectKind::sphere},
    {"Light", TileObjectKind::light},
    {"Thermal", TileObjectKind::thermal},
    {"Smoke", TileObjectKind::smoke},
    {"Array", TileObjectKind::array},
    {"Road", TileObjectKind::road},
    {"Patch", TileObjectKind::patch},
}};

}  // namespace

TileObjectKind object_kind(const QByteArray& name) {
    // Table order wins over position in the name: "RoadSphere" is a sphere.
    for (const auto& [word, kind] : kKeywords)
        if (name.contains(word)) return kind;
    return TileObjectKind::other;
}

QByteArray kind_word(TileObjectKind kind) {
    for (const auto& [word, k] : kKeywords)
        if (k == kind) return QByteArray(word);
    // Holds none of the keywords, so object_kind reads it back as `other`.
    return QByteArrayLiteral("Other");
}
