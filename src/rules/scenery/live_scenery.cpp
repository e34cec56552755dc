/*
 * Keeps the rules at work while a scenery is edited. A change of map, tile or rules document leads
 * to rebuild(), which drops what was derived from the old rules and decides whether strokes are
 * followed and hand edits marked. During a gesture, changed cells arrive in written(), which lets
 * the rules answer them, while direct writes to the object map are marked as made by hand. The
 * flag m_rules_writing tells the two apart and has to be set around every write the rules make.
 * Engine, roads and colours are made when first asked for and kept until reset.
 */
#include "rules/scenery/live_scenery.h"

#include "rules/cell_marks.h"
#include "rules/rules_text.h"
#include "texture/swatch_colour.h"
#include "texture/swatch_palette.h"
#include "tile/tile_palette.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <thread>

namespace rules {

namespace {

// Workers for a whole map's picks: a few, the editor stays responsive.
int workers() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)); }

}  // namespace

LiveScenery::LiveScenery(Scenery& scenery, QObject* parent)
    : QObject(parent),
      m_scenery(scenery),
      m_objects(scenery.objects()),
      m_textures(scenery.textures()),
      m_layers(*scenery.objects().marks()),
      m_cells{m_objects.grid(), m_objects.journal(),     m_textures.grid(), m_textures.journal(),
              m_layers.marks(), m_layers.mark_journal(), &m_layers.zones()} {
    connect(&m_objects, &MapDocument::loaded, this, &LiveScenery::folder_loaded);
    connect(&m_objects, &MapDocument::unloaded, &m_document, &RulesDocument::close);
    connect(&m_textures, &MapDocument::loaded, this, &LiveScenery::rebuild);
    connect(&m_textures, &MapDocument::unloaded, this, &LiveScenery::rebuild);
    // The road table is made from the tile files, so it has to go before rebuild(), which may
    // create a painter that asks for roads().
    connect(&m_scenery, &Scenery::tile_changed, this, [this] {
        m_roads.reset();
        rebuild();
    });
    connect(&m_document, &RulesDocument::changed, this, &LiveScenery::rebuild);
    // Told while a gesture is open (EditJournal::flush), in one hop.
    connect(&m_objects, &MapDocument::cells_changed, this,
            [this](const QRect& cells) { written(cells, m_objects.journal()); });
    connect(&m_textures, &MapDocument::cells_changed, this,
            [this](const QRect& cells) { written(cells, m_textures.journal()); });
    // The zone journal reports through this one callback, so it both runs the rules and passes the
    // change on as a signal.
    m_layers.zone_journal().on_changed = [this](const QRect& cells) {
        written(cells, m_layers.zone_journal());
        emit zones_changed(cells);
    };
    // A map loaded before this object existed will not announce itself again, so its folder is
    // opened here.
    if (!m_objects.empty())
        folder_loaded();
    else
        rebuild();
}

// The journals belong to the scenery's maps, and their callbacks capture this object, so they are
// taken off before it goes.
LiveScenery::~LiveScenery() {
    stop_following();
    m_objects.journal().on_written = nullptr;
    m_layers.zone_journal().on_changed = nullptr;
}

void LiveScenery::folder_loaded() {
    // A reload of the same map keeps the rules document, the roads and the colours; only the state
    // built on the map is renewed.
    if (m_objects.reloading()) {
        rebuild();
        return;
    }
    m_roads.reset();
    m_colours.reset();
    m_document.open(QFileInfo(m_objects.path()).absolutePath());  // rebuilds
}

const RoadTable& LiveScenery::roads() const {
    if (!m_roads) m_roads = tile_road_table(m_document.folder(), *m_scenery.tile_files());
    return *m_roads;
}

// Built from the document's current rules on first use; rebuild() drops it, so a changed rule set
// takes effect at the next call.
const RuleEngine& LiveScenery::engine() const {
    if (!m_engine) m_engine = std::make_unique<RuleEngine>(m_document.rules(), roads());
    return *m_engine;
}

const PreviewColours& LiveScenery::colours() const {
    if (m_colours) return *m_colours;
    m_colours.emplace();
    const QVector<QRgb>& table = m_objects.map().colour_table;
    for (std::size_t v = 0; v < 256; ++v) {
        const int i = static_cast<int>(v);
        // The alpha byte is forced to opaque, and values beyond the end of the map's colour table
        // become opaque black.
        m_colours->objects[v] = i < table.size() ? table[i] | 0xff000000u : 0xff000000u;
        // Grey is the fallback that remains where a swatch has no file or can't be drawn.
        m_colours->ground[v] = qRgb(i, i, i);
    }
    // The swatches' mean colours, drawn once for the scenery's windows.
    const PaletteSource source = swatch_palette_source();
    const std::vector<QString> files = find_palette_files(m_document.folder(), source);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty()) continue;
        const PalettePicture& swatch = m_scenery.swatch_files()->draw(files[i]);
        // The list of files starts at the palette's first value: if that were 10, files[3] would
        // colour value 13.
        const std::size_t value = static_cast<std::size_t>(source.first) + i;
        if (swatch.error.isEmpty() && value < 256) m_colours->ground[value] = swatch_colour(swatch.picture);
    }
    return *m_colours;
}

// Gives the first obstacle found, or an empty string when strokes are followed. The conditions are
// the ones rebuild() tests before follow_strokes(), so a change to one belongs in both.
QString LiveScenery::not_live_reason() const {
    if (m_objects.empty()) return RulesText::tr("No object map is loaded.");
    if (!m_layers.active()) return RulesText::tr("Rules work on a scenery's obj.bmp.");
    if (!m_layers.error().isEmpty()) return RulesText::tr("The rules stay still: %1").arg(m_layers.error());
    if (!m_document.error().isEmpty()) return m_document.error();
    if (!m_document.has_file())
        return RulesText::tr("The scenery has no rules file yet: the materials are suggestions.");
    if (m_document.rules().rules.empty()) return RulesText::tr("The rules file holds no rules.");
    if (m_textures.empty()) return RulesText::tr("The rules read the ground: load the texture map.");
    return {};
}

void LiveScenery::rebuild() {
    const RuleSet& set = m_document.rules();
    // The live rules are made from the engine, so both go together and are made anew from the
    // current set.
    m_engine.reset();
    m_live.reset();
    stop_following();
    const bool readable = !m_objects.empty() && m_layers.active() && m_layers.error().isEmpty() &&
                          m_document.has_file() && m_document.error().isEmpty();
    // Marking hand edits needs a readable rules file but neither rules in it nor a texture map, so
    // it can be on while strokes are not followed.
    m_marking = readable;
    if (readable && !set.rules.empty() && !m_textures.empty()) follow_strokes();
    m_objects.journal().on_written =
        m_marking
            ? [this](int row, int first, int last, const row_bits::Word* bits) { mark_by_hand(row, first, last, bits); }
            : std::function<void(int, int, int, const row_bits::Word*)>();

    // The chosen material by its name, and the zone while it is declared.
    const QString chosen = m_painter ? m_painter->material().name : QString();
    const bool painter_was = m_painter != nullptr;
    if (painter_was) retire_inks();
    // An edit of the file may have moved or removed the material, so the old index can't be
    // trusted: it is looked up again by name, and none is chosen when the name is gone.
    m_material = -1;
    for (std::size_t i = 0; i < set.materials.size() && !chosen.isEmpty(); ++i)
        if (set.materials[i].name == chosen) choose_material(static_cast<int>(i));
    // Zone 0 stands for "no zone" and is not declared in a set, so its ink stays.
    if (m_zone_ink && m_zone_ink->zone() != 0 &&
        std::none_of(set.zones.begin(), set.zones.end(), [&](const Zone& z) { return z.number == m_zone_ink->zone(); }))
        retire_inks();
    emit rules_changed();
    emit ink_changed();
}

void LiveScenery::follow_strokes() {
    m_textures.journal().keep_in_step(&m_objects.journal());
    m_live_now = true;
}

void LiveScenery::stop_following() {
    m_textures.journal().keep_in_step(nullptr);
    m_live_now = false;
}

// Answers only changes made while both journals have a gesture open. The rules' own writes can be
// reported back here, and the flag stops them from starting another round.
void LiveScenery::written(const QRect& cells, const EditJournal& journal) {
    if (!m_live_now || m_rules_writing || !journal.in_gesture() || !m_objects.journal().in_gesture()) return;
    if (!m_live) m_live = std::make_unique<LiveRules>(engine(), m_cells);
    m_rules_writing = true;
    m_live->apply(cells);
    m_rules_writing = false;
}

// An ink may still be in use when the rules change in mid-gesture, so it is set aside instead of
// destroyed. Those set aside are freed by the next call made outside a gesture.
void LiveScenery::retire_inks() {
    const bool gesture = m_objects.journal().in_gesture() || m_textures.journal().in_gesture();
    if (!gesture) m_retired.clear();
    if (m_painter) m_retired.push_back(std::move(m_painter));
    if (m_zone_ink) m_retired.push_back(std::move(m_zone_ink));
    if (!gesture) m_retired.clear();
}

// Given bits, they pick the cells of the row; with null, the span first to last is marked, both
// ends included, so 5 to 8 makes 4 cells. Writes by the rules are left out, or their cells would
// count as set by hand.
void LiveScenery::mark_by_hand(int row, int first, int last, const row_bits::Word* bits) {
    if (m_rules_writing) return;
    EditJournal& marks = m_layers.mark_journal();
    if (bits)
        marks.write_bits(row, bits, kMarkHand);
    else
        marks.write_span(row, first, last - first + 1, kMarkHand);
}

void LiveScenery::choose_material(int index) {
    const std::vector<Material>& materials = m_document.rules().materials;
    retire_inks();
    // An index outside the list, such as -1, leaves no material chosen.
    m_material = index >= 0 && index < static_cast<int>(materials.size()) ? index : -1;
    if (m_material >= 0) {
        m_painter = std::make_unique<MaterialPainter>(m_cells, materials[static_cast<std::size_t>(m_material)],
                                                      m_document.rules().seed, roads());
        m_painter->set_colours(&colours());
    }
    emit ink_changed();
}

// No value puts the zone ink away, whereas 0 makes an ink that paints "no zone".
void LiveScenery::choose_zone(std::optional<std::uint8_t> zone) {
    retire_inks();
    m_material = -1;
    if (zone)
        m_zone_ink = std::make_unique<ZoneInk>(m_layers.zone_journal(), m_objects.grid(), *zone, zone_name(*zone));
    emit ink_changed();
}

QString LiveScenery::zone_name(std::uint8_t zone) const {
    if (zone == 0) return RulesText::tr("no zone");
    for (const Zone& z : m_document.rules().zones)
        if (z.number == zone) return RulesText::tr("zone %1").arg(z.name);
    // A number the rules don't declare is shown as it is.
    return RulesText::tr("zone %1").arg(zone);
}

std::optional<std::uint8_t> LiveScenery::zone() const {
    if (!m_zone_ink) return std::nullopt;
    return m_zone_ink->zone();
}

// At most one of the two inks exists, since both choose functions retire the old ones before
// making another.
MaterialInk* LiveScenery::ink() {
    if (m_zone_ink) return m_zone_ink.get();
    return m_painter.get();
}

// Works out the changes over the whole map without writing them; apply_all() does that.
std::vector<RuleChange> LiveScenery::pending() const {
    if (m_objects.empty()) return {};
    return whole_map_changes(engine(), inputs(), workers());
}

// The kept engine holds the document's rules, so the edited set gets one of its own for this call.
std::vector<RuleChange> LiveScenery::pending_with(const RuleSet& edited) const {
    if (m_objects.empty()) return {};
    const RuleEngine edited_engine(edited, roads());
    return whole_map_changes(edited_engine, inputs(), workers());
}

long long LiveScenery::apply_all(const QString& name) {
    if (!m_marking) return 0;
    const std::vector<RuleChange> changes = pending();
    if (changes.empty()) return 0;
    EditJournal& objects = m_objects.journal();
    // Set until after end(), so that neither mark_by_hand() nor written() takes these writes for
    // the user's, even if they are reported only when the gesture closes.
    m_rules_writing = true;
    objects.begin(name);
    write_rule_changes(changes, objects, m_layers.mark_journal());
    objects.end();
    m_rules_writing = false;
    return static_cast<long long>(changes.size());
}

std::vector<long long> LiveScenery::cells_by_rule() const {
    // Without a map there is still one count for each rule, so callers can index the result by
    // rule.
    if (m_objects.empty()) return std::vector<long long>(m_document.rules().rules.size(), 0);
    return rule_cell_counts(engine(), inputs(), workers());
}

}  // namespace rules
