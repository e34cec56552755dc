#pragma once
// Where the objects of an import come from: the scenery's materials and
// rules, applied to the imported ground once it is in place, so that woods
// stand on forest ground and buildings on built-up ground, and the rules
// stay live afterwards as for any painted ground. The import itself places
// no object; the tiles its mapping names for a class are what the rules
// are to place there.
//
// They are applied to what the import writes, before it is merged with the
// author's work (so that what they place counts as the import's own, and
// the author's changes to it are kept by the next import). This is the one
// place the import applies them. The rules library is
// not part of this build yet: until it is, no rule is applied here, and the
// scenery's rules are applied after the import as after any painting.
#include "geo/georeference.h"
#include "map/model/cell_grid.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace geo {

// Applies the rules of the scenery in `folder` to the cells of `area`:
// `ground` the texture map as the import leaves it, `objects` the object
// map (roads laid), changed where a rule places a tile; `seed` the rules'
// seed. False with the reason when the rules do not read.
bool apply_scenery_rules(const QString& folder, const CellGrid& ground, CellGrid& objects, QRect area,
                         std::optional<std::uint32_t> seed, QString* error);

}  // namespace geo
