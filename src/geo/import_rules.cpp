#include "geo/import_rules.h"

namespace geo {

bool apply_scenery_rules(const QString& /*folder*/, const CellGrid& /*ground*/, CellGrid& /*objects*/, QRect /*area*/,
                         std::optional<std::uint32_t> /*seed*/, QString* /*error*/) {
    // The rules engine (src/rules/) takes this over; see the header.
    return true;
}

}  // namespace geo
