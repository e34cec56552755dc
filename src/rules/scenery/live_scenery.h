#pragma once
// A scenery's documents with its rules at work on them, without widgets:
// what the Materials and Rules docks, the zone brush and View > Problems
// are views of.
//
// It keeps the scenery's rules file open (RulesDocument, for the folder of
// the object map) and, while the scenery has a rules file and both maps
// are loaded:
//  - each stroke of the texture map (any tool) opens a gesture of the
//    object map joined with it (EditJournal::keep_in_step), and the rules
//    are applied again to the cells each reported change can reach, inside
//    it: one undo step of both maps;
//  - each stroke of the object map or of the zones does the same within
//    its own step (a road placed changes what "near 1 road" sees);
//  - every cell a tool writes into the object map is marked as the
//    author's, so that no rule changes it again, whatever the rules become.
//
// It also paints: the current material (a MaterialPainter over both
// documents) or zone (ZoneInk) is what Brush, Rectangle, Fill, Line and
// Road paint with, through ToolContext::material of both map windows.
#include "document/scenery.h"
#include "rules/live_rules.h"
#include "rules/material_painter.h"
#include "rules/rule_apply.h"
#include "rules/rules_document.h"
#include "rules/scenery/zone_ink.h"
#include "rules/scenery_cells.h"

#include <QObject>
#include <QRect>

#include <memory>
#include <optional>
#include <vector>

namespace rules {

class LiveScenery : public QObject {
    Q_OBJECT
public:
    explicit LiveScenery(Scenery& scenery, QObject* parent = nullptr);
    ~LiveScenery() override;

    Scenery& scenery() { return m_scenery; }
    RulesDocument& document() { return m_document; }
    const RulesDocument& document() const { return m_document; }
    const RuleSet& rules() const { return m_document.rules(); }
    // The object map's road pieces, by its tile files (read when first
    // asked for, through the scenery's TileFiles).
    const RoadTable& roads() const;
    const RuleEngine& engine() const;
    const SceneryCells& cells() const { return m_cells; }
    RuleInputs inputs() const { return m_cells.inputs(); }
    // Whether the rules follow the strokes now: a rules file, both maps.
    bool live() const { return m_live_now; }
    // Why they do not, for the Rules dock; empty while they do.
    QString not_live_reason() const;

    // ---- painting ----
    // The material the tools paint with: index into rules().materials, or
    // none (-1): they paint the palette's entry again.
    void choose_material(int index);
    int material() const { return m_material; }
    // The zone the tools paint into the zone layer (0 takes cells out of
    // any), or none; choosing one puts the material aside, and the other
    // way round.
    void choose_zone(std::optional<std::uint8_t> zone);
    std::optional<std::uint8_t> zone() const;
    // "zone Airfield", "no zone".
    QString zone_name(std::uint8_t zone) const;
    // What the tools paint with now (nullptr: the palette's entry).
    MaterialInk* ink();
    // What previews show values in: made when first asked for.
    const PreviewColours& colours() const;

    // ---- the rules applied ----
    // What applying the rules to the whole map would change now.
    std::vector<RuleChange> pending() const;
    // What `edited` (the rules with one edited, say) would change.
    std::vector<RuleChange> pending_with(const RuleSet& edited) const;
    // Applies the rules to the whole object map as one undo step named
    // `name`; the cells changed.
    long long apply_all(const QString& name);
    // The cells each rule made that still hold its pick, by rule.
    std::vector<long long> cells_by_rule() const;

signals:
    // The rules file was read or edited, or the maps it applies to changed
    // (a Load): lists and counts are to be made again.
    void rules_changed();
    // The ink the tools paint with changed (a material or zone chosen or
    // put aside): the windows take ink().
    void ink_changed();
    // Cells of the zone layer changed (a stroke, Undo, Redo).
    void zones_changed(const QRect& cells);

private:
    void folder_loaded();
    // The inks are put aside (to m_retired).
    void retire_inks();
    // Engine, painter and hooks made again for the rules as they are.
    void rebuild();
    void follow_strokes();
    void stop_following();
    // A journal reported `cells` written: the rules follow, inside the
    // gesture that is open.
    void written(const QRect& cells, const EditJournal& journal);
    void mark_by_hand(int row, int first, int last, const row_bits::Word* bits);

    Scenery& m_scenery;
    MapDocument& m_objects;
    MapDocument& m_textures;
    MarkLayers& m_layers;
    RulesDocument m_document;
    SceneryCells m_cells;
    // Made when first needed, so that a Load reads nothing more.
    mutable std::optional<RoadTable> m_roads;
    mutable std::optional<PreviewColours> m_colours;
    mutable std::unique_ptr<RuleEngine> m_engine;
    std::unique_ptr<LiveRules> m_live;
    int m_material = -1;
    std::unique_ptr<MaterialPainter> m_painter;
    std::unique_ptr<ZoneInk> m_zone_ink;
    // Inks put aside while a tool may still hold them: gone at the next
    // choice made with no gesture open.
    std::vector<std::unique_ptr<MaterialInk>> m_retired;
    bool m_live_now = false;
    bool m_marking = false;        // tools' writes are marked as the author's
    bool m_rules_writing = false;  // the rules write: not the author's
    std::vector<QMetaObject::Connection> m_links;
};

}  // namespace rules
