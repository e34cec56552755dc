/*
 * Compiles a rule set into lookup tables once, then answers which rule places what for a rectangle
 * of cells. A call to pick() clips the rectangle to the map, copies the layers with a margin of
 * the rules' radius into a window, and asks each writable cell's candidate rules in order, found
 * through its ground value. Workers share the window, which no one writes after it is built, and
 * each fills its own rows of the output, so the number of threads does not change the answer.
 */
#include "rules/rule_engine.h"

#include "rules/cell_hash.h"
#include "rules/cell_marks.h"

#include <algorithm>
#include <thread>

namespace rules {

namespace {

// One above the largest byte, so it cannot be mistaken for a cell's value; this is why the
// window's layers are 16 bits wide and a condition's table has 257 entries.
constexpr std::uint16_t kOutside = 256;

}  // namespace

// The three layers of the cells of an area and of those within the radius
// around it, read once: cells outside the object map's editable cells hold
// kOutside, so that no condition looks at a bound.
struct RuleEngine::Window {
    int left = 0;
    int top = 0;
    int stride = 0;
    int rows = 0;
    // Refers to the caller's room, which must outlive the window; assign() below reuses its
    // capacity on later calls.
    std::array<std::vector<std::uint16_t>, 3>& layers;

    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row - top) * static_cast<std::size_t>(stride) +
               static_cast<std::size_t>(col - left);
    }

    Window(const RuleInputs& in, const QRect& area, int radius, std::array<std::vector<std::uint16_t>, 3>& room)
        : layers(room) {
        left = area.left() - radius;
        top = area.top() - radius;
        stride = area.width() + 2 * radius;
        rows = area.height() + 2 * radius;
        const std::size_t cells = static_cast<std::size_t>(stride) * static_cast<std::size_t>(rows);
        for (auto& layer : layers) layer.assign(cells, kOutside);
        // Row by row, the bounds worked out once a row.
        const int first_col = std::max(left, 0), end_col = std::min(left + stride, in.objects.editable_columns());
        // The ground map may be smaller than the object map. Cells beyond it but inside the object
        // map read ground 0, not outside, so rules for ground 0 can match there.
        const int ground_end = std::min(end_col, std::max(first_col, static_cast<int>(in.ground.editable_columns())));
        for (int row = std::max(top, 0); row < std::min(top + rows, in.objects.editable_rows()); ++row) {
            if (first_col >= end_col) break;
            const std::size_t at = index(first_col, row);
            // Rows lie kSize cells apart in every grid, whatever its editable width, so one offset
            // serves all four.
            const std::size_t from = static_cast<std::size_t>(row) * CellGrid::kSize;
            const std::uint8_t* objects = in.objects.cells.data() + from;
            const std::uint8_t* marks = in.marks.cells.data() + from;
            const std::uint8_t* ground_cells = in.ground.cells.data() + from;
            const std::uint8_t* zones = in.zones ? in.zones->cells.data() + from : nullptr;
            const int ground_cols = row < in.ground.editable_rows() ? ground_end : first_col;
            std::uint16_t* ground = layers[0].data() + at;
            std::uint16_t* object = layers[1].data() + at;
            std::uint16_t* zone = layers[2].data() + at;
            for (int col = first_col, i = 0; col < end_col; ++col, ++i) {
                ground[i] = col < ground_cols ? ground_cells[col] : 0;
                object[i] = rule_input_object(marks[col], objects[col]);
                zone[i] = zones ? zones[col] : 0;
            }
        }
    }
};

RuleEngine::RuleEngine(const RuleSet& set, const RoadTable& roads) : RuleEngine(set, roads, set.seed) {}

RuleEngine::RuleEngine(const RuleSet& set, const RoadTable& roads, std::uint32_t seed)
    : m_set(set), m_seed(seed), m_radius(set.radius()) {
    compile(roads);
}

// Each rule gets a compiled entry, even a disabled one, so that an index here is also the index in
// the set and in RulePick. Rules that could never place are kept out of the ground lists only.
void RuleEngine::compile(const RoadTable& roads) {
    m_rules.clear();
    for (auto& list : m_by_ground) list.clear();
    for (std::size_t i = 0; i < m_set.rules.size(); ++i) {
        const Rule& rule = m_set.rules[i];
        Compiled c;
        // The draws hang on the name, not the position: moving a rule leaves its draws alone,
        // renaming it changes them, and two rules of one name draw alike.
        c.who = chooser_hash(m_seed, chooser_key(rule.name));
        c.density = rule.density;
        c.zones = rule.zones;
        c.place = rule.place;
        for (const NeighbourCondition& n : rule.neighbours) {
            Condition k;
            k.test = n.test;
            k.radius = n.radius;
            k.count = n.count;
            switch (n.what.layer) {
                case NeighbourKind::Layer::road:
                    // Roads are looked up among the objects, by tile value. The entry for outside
                    // stays false, so the map's edge does not count as a road.
                    k.layer = 1;
                    for (int v = 0; v < 256; ++v)
                        k.hits[static_cast<std::size_t>(v)] = roads.has_road(static_cast<std::uint8_t>(v));
                    break;
                case NeighbourKind::Layer::outside:
                    // Any layer would serve, as all three hold kOutside at the same cells.
                    k.layer = 0;
                    k.hits[kOutside] = true;
                    break;
                case NeighbourKind::Layer::ground:
                case NeighbourKind::Layer::object:
                case NeighbourKind::Layer::zone:
                    k.layer = n.what.layer == NeighbourKind::Layer::ground   ? 0
                              : n.what.layer == NeighbourKind::Layer::object ? 1
                                                                             : 2;
                    for (int v = 0; v < 256; ++v)
                        k.hits[static_cast<std::size_t>(v)] = n.what.values.test(static_cast<std::size_t>(v));
                    break;
            }
            c.conditions.push_back(k);
        }
        // The cheaper the condition, the sooner it is asked: the smallest
        // radius first (all must hold, so the order changes no answer).
        std::stable_sort(c.conditions.begin(), c.conditions.end(),
                         [](const Condition& a, const Condition& b) { return a.radius < b.radius; });
        m_rules.push_back(std::move(c));
        if (!rule.enabled || rule.density == 0) continue;
        // Rules are added in the set's order, so each ground's list keeps their priority.
        for (int g = 0; g < 256; ++g)
            if (rule.ground.test(static_cast<std::size_t>(g)))
                m_by_ground[static_cast<std::size_t>(g)].push_back(static_cast<int>(i));
    }
}

bool RuleEngine::holds(const Condition& c, const Window& w, std::size_t at) const {
    // The count of hits that decides: one for near and not near, `count`
    // for at least, one more than `count` for at most.
    const bool at_least = c.test == NeighbourCondition::Test::at_least;
    // At most 2 is asked as whether a third hit is found, with the answer turned round at the end;
    // this lets the scan stop as soon as the outcome is known.
    const int needed = at_least ? c.count : c.test == NeighbourCondition::Test::at_most ? c.count + 1 : 1;
    if (needed == 0) return at_least;
    const int r = c.radius;
    const int total = (2 * r + 1) * (2 * r + 1) - 1;
    // The scan steps up to the radius away in each direction without a bound check. It relies on
    // the window's margin being at least as wide as the radius of any rule that is tried.
    const std::uint16_t* centre = w.layers[static_cast<std::size_t>(c.layer)].data() + at;
    const auto reached = [&] {
        int hits = 0, seen = 0;
        for (int dy = -r; dy <= r; ++dy) {
            const std::uint16_t* row = centre + static_cast<std::ptrdiff_t>(dy) * w.stride;
            for (int dx = -r; dx <= r; ++dx) {
                if (dx == 0 && dy == 0) continue;
                ++seen;
                if (c.hits[row[dx]] && ++hits == needed) return true;
                // Too few cells left to reach the count.
                if (at_least && hits + (total - seen) < needed) return false;
            }
        }
        return false;
    }();
    return c.test == NeighbourCondition::Test::near || at_least ? reached : !reached;
}

// The cell must lie inside the map, since kOutside would index past the ground lists; pick() sees
// to this by clipping. The neighbour scans come last because they cost the most. A rule that fails
// any test, its density draw included, leaves the cell to the next one.
RulePick RuleEngine::pick_cell(const Window& w, int col, int row, std::size_t at) const {
    const std::uint16_t ground = w.layers[0][at];
    const std::uint16_t zone = w.layers[2][at];
    for (const int i : m_by_ground[ground]) {
        const Compiled& rule = m_rules[static_cast<std::size_t>(i)];
        if (!rule.zones.test(zone)) continue;
        if (!within_density(cell_hash(rule.who, col, row, Draw::density), rule.density)) continue;
        if (!std::all_of(rule.conditions.begin(), rule.conditions.end(),
                         [&](const Condition& c) { return holds(c, w, at); }))
            continue;
        // A draw of its own, apart from the density draw, so that passing a low density does not
        // narrow which tiles can come up.
        return RulePick{i, rule.place.pick(cell_hash(rule.who, col, row, Draw::object))};
    }
    return RulePick{};
}

QRect RuleEngine::pick(const RuleInputs& in, const QRect& area, std::vector<RulePick>& out, int threads,
                       Scratch* scratch) const {
    const QRect cells = area & QRect(0, 0, in.objects.editable_columns(), in.objects.editable_rows());
    out.clear();
    if (cells.isEmpty()) return {};
    Scratch own;
    const Window w(in, cells, m_radius, (scratch ? scratch : &own)->layers);
    // Sized before any worker starts, so that the rows can be written side by side without a lock
    // or a reallocation.
    out.resize(static_cast<std::size_t>(cells.width()) * static_cast<std::size_t>(cells.height()));
    const auto rows = [&](int first, int last) {
        for (int row = first; row < last; ++row) {
            RulePick* line =
                out.data() + static_cast<std::size_t>(row - cells.top()) * static_cast<std::size_t>(cells.width());
            for (int col = cells.left(); col <= cells.right(); ++col)
                line[col - cells.left()] = rules_may_write(in.marks.at(col, row), in.objects.at(col, row))
                                               ? pick_cell(w, col, row, w.index(col, row))
                                               : RulePick{};
        }
    };
    // At most one worker for every 16 full rows: 100 rows get up to 6, fewer than 32 rows just
    // one. A thread count of zero or less also gives one.
    const int workers = std::clamp(threads, 1, std::max(1, cells.height() / 16));
    if (workers == 1) {
        rows(cells.top(), cells.bottom() + 1);
        return cells;
    }
    std::vector<std::thread> pool;
    const int band = (cells.height() + workers - 1) / workers;
    for (int k = 0; k < workers; ++k) {
        const int first = cells.top() + k * band;
        const int last = std::min(first + band, cells.bottom() + 1);
        // Rounding the band up can leave nothing for the last worker: 289 rows among 18 workers
        // make bands of 17, and the first 17 bands take them all.
        if (first < last) pool.emplace_back(rows, first, last);
    }
    // The workers use the window and other locals by reference, so all must finish before this
    // returns.
    for (std::thread& t : pool) t.join();
    return cells;
}

}  // namespace rules
