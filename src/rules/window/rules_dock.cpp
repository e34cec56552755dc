/*
 * Shows the rules and zones of a LiveScenery and turns what the user does into edits of its
 * document. An accepted change to an existing rule passes through applied(), which applies the
 * rules to the map and tells how many cells changed; new rules and zones are only added. The
 * document's changes come back through rules_changed to refresh(), which rebuilds the rows with
 * signals blocked so that filling them is not taken for user input. Row numbers double as indexes
 * into the rule set, so both must keep the same order. The overlay is shared state: previews and
 * zones are put into it here, and overlay_changed asks for the repaint.
 */
#include "rules/window/rules_dock.h"

#include "rules/rules_file.h"
#include "rules/scenery/live_scenery.h"
#include "rules/window/block_editor.h"
#include "rules/window/cell_overlay.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace rules {

namespace {

// The step a rule's edit makes of the map.
const char* const kApplyRules = QT_TRANSLATE_NOOP("RulesDock", "Apply Rules");

// Only exactly 1 takes the singular, so 0 gives "0 cells"; larger numbers get the digit grouping
// of the user's locale.
QString cells_text(long long n) {
    return n == 1 ? RulesDock::tr("1 cell") : RulesDock::tr("%1 cells").arg(QLocale().toString(n));
}

}  // namespace

RulesDock::RulesDock(LiveScenery& live, CellOverlay& overlay, Asker& asker, QWidget* parent)
    : QWidget(parent), m_live(live), m_overlay(overlay), m_asker(asker) {
    setObjectName(QStringLiteral("rules_view"));
    auto* layout = new QVBoxLayout(this);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("rules_state"));
    m_state->setWordWrap(true);
    layout->addWidget(m_state);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("rule_list"));
    m_list->setHeaderLabels({tr("Rule"), tr("Cells made")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    layout->addWidget(m_list, 2);
    auto* buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("New Rule"), this);
    m_new->setObjectName(QStringLiteral("rule_new"));
    m_apply_all = new QPushButton(tr("Apply Rules"), this);
    m_apply_all->setObjectName(QStringLiteral("apply_rules"));
    m_apply_all->setToolTip(tr("Apply the rules to the whole map again, as one step"));
    buttons->addWidget(m_new);
    buttons->addStretch(1);
    buttons->addWidget(m_apply_all);
    layout->addLayout(buttons);
    m_editor = new BlockEditor(QStringLiteral("rule"), true, this);
    layout->addWidget(m_editor, 1);

    layout->addWidget(new QLabel(tr("Zones"), this));
    m_zones = new QListWidget(this);
    m_zones->setObjectName(QStringLiteral("zone_list"));
    m_zones->setMaximumHeight(110);
    layout->addWidget(m_zones);
    auto* zone_buttons = new QHBoxLayout;
    m_brush = new QPushButton(tr("Zone Brush"), this);
    m_brush->setObjectName(QStringLiteral("zone_brush"));
    m_brush->setCheckable(true);
    m_brush->setToolTip(tr("Paint the chosen zone with Brush, Rectangle, Fill, Line and Road"));
    m_new_zone = new QPushButton(tr("New Zone"), this);
    m_new_zone->setObjectName(QStringLiteral("zone_new"));
    zone_buttons->addWidget(m_brush);
    zone_buttons->addStretch(1);
    zone_buttons->addWidget(m_new_zone);
    layout->addLayout(zone_buttons);

    // Starting a running timer restarts it, so a burst of changes leads to one count, 400 ms after
    // the last: changes at 0 and 300 ms are counted once, at 700 ms.
    m_recount = new QTimer(this);
    m_recount->setSingleShot(true);
    m_recount->setInterval(400);
    connect(m_recount, &QTimer::timeout, this, [this] {
        if (isVisible()) count_cells();
    });
    connect(m_list, &QTreeWidget::currentItemChanged, this, &RulesDock::rule_chosen);
    // itemChanged also fires when the code itself sets a text or check mark, which is why the
    // methods that fill the list block its signals.
    connect(m_list, &QTreeWidget::itemChanged, this, &RulesDock::rule_checked);
    connect(m_editor, &BlockEditor::apply_requested, this, &RulesDock::apply);
    connect(m_editor, &BlockEditor::preview_requested, this, &RulesDock::preview);
    connect(m_editor, &BlockEditor::rename_requested, this, &RulesDock::rename);
    connect(m_editor, &BlockEditor::delete_requested, this, &RulesDock::remove);
    connect(m_new, &QPushButton::clicked, this, &RulesDock::add_rule);
    connect(m_apply_all, &QPushButton::clicked, this, &RulesDock::apply_all);
    connect(m_brush, &QPushButton::toggled, this, &RulesDock::zone_brush_toggled);
    // Another zone chosen while the brush is down goes through the same path as pressing the
    // brush, so painting switches to it at once.
    connect(m_zones, &QListWidget::currentRowChanged, this, [this] {
        if (m_brush->isChecked()) zone_brush_toggled(true);
    });
    connect(m_new_zone, &QPushButton::clicked, this, &RulesDock::add_zone);
    connect(&m_live, &LiveScenery::rules_changed, this, &RulesDock::refresh);
    connect(&m_live, &LiveScenery::ink_changed, this, [this] {
        if (m_live.zone() || !m_brush->isChecked()) return;
        // With toggled blocked, zone_brush_toggled() does not run, so the zones are taken off the
        // overlay by hand below.
        const QSignalBlocker quiet(m_brush);  // put aside elsewhere: a material chosen
        m_brush->setChecked(false);
        m_overlay.show_zones(nullptr);
        emit overlay_changed();
    });
    // The counts follow the strokes, a moment after them.
    connect(&m_live.scenery().objects(), &MapDocument::cells_changed, m_recount, qOverload<>(&QTimer::start));
    connect(&m_live, &LiveScenery::zones_changed, m_recount, qOverload<>(&QTimer::start));
    // Last, because it fills widgets made above and ends in rule_chosen(), which needs the editor.
    refresh();
}

// The row of the current item, equal to its index in rules().rules, or -1 when nothing is chosen.
// The cast is there because indexOfTopLevelItem() takes a non-const pointer; the item is not
// changed.
int RulesDock::chosen() const {
    const QTreeWidgetItem* item = m_list->currentItem();
    return item ? m_list->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)) : -1;
}

// Rebuilds everything from the rule set but keeps the selection by position, not by name. After
// the second of five rules is deleted, the one that followed it is chosen; after the last is
// deleted, its old index is out of range and no row is chosen.
void RulesDock::refresh() {
    const RuleSet& set = m_live.rules();
    const int was = chosen();
    m_filling = true;
    {
        const QSignalBlocker quiet(m_list);
        // The rows are kept while there are as many (a rule turned on or
        // off from its own check box, whose item is still at work).
        if (m_list->topLevelItemCount() != static_cast<int>(set.rules.size())) {
            // Clearing deletes the items, so a pointer to one must not be used after a refresh
            // that changes the number of rules.
            m_list->clear();
            for (std::size_t i = 0; i < set.rules.size(); ++i) {
                auto* item = new QTreeWidgetItem(m_list);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            }
        }
        for (std::size_t i = 0; i < set.rules.size(); ++i) {
            QTreeWidgetItem* item = m_list->topLevelItem(static_cast<int>(i));
            item->setText(0, set.rules[i].name);
            item->setCheckState(0, set.rules[i].enabled ? Qt::Checked : Qt::Unchecked);
        }
        if (was >= 0 && was < m_list->topLevelItemCount()) m_list->setCurrentItem(m_list->topLevelItem(was));
    }
    {
        const QSignalBlocker quiet(m_zones);
        // currentRow() is -1 while the list is empty, hence the lower bound of 0. The upper bound
        // below covers a shorter list: with row 3 chosen and only rows 0 to 2 left, row 2 becomes
        // current.
        const int zone_row = std::max(m_zones->currentRow(), 0);
        m_zones->clear();
        m_zones->addItem(tr("No zone (takes cells out of theirs)"));
        for (const Zone& z : set.zones) m_zones->addItem(QStringLiteral("%1 %2").arg(z.number).arg(z.name));
        m_zones->setCurrentRow(std::min(zone_row, m_zones->count() - 1));
    }
    const QString why = m_live.not_live_reason();
    m_state->setText(why.isEmpty() ? tr("The rules follow every stroke.") : why);
    // New rules and zones need a folder to write to and a document without an error. Applying
    // depends on live() instead, so the two can differ.
    const bool editable = !m_live.document().folder().isEmpty() && m_live.document().error().isEmpty();
    m_new->setEnabled(editable);
    m_new_zone->setEnabled(editable);
    m_apply_all->setEnabled(m_live.live());
    m_filling = false;
    // The blocked list sent no currentItemChanged, so the editor is brought up to date by calling
    // this directly.
    rule_chosen();
    count_cells();
}

void RulesDock::count_cells() {
    if (!isVisible()) return;  // counted when it shows
    // Counts are matched to rows by index. The loop stops at the shorter of the two, so rows
    // without a count keep their old text.
    const std::vector<long long> counts = m_live.cells_by_rule();
    const QSignalBlocker quiet(m_list);
    for (int i = 0; i < m_list->topLevelItemCount() && i < static_cast<int>(counts.size()); ++i)
        m_list->topLevelItem(i)->setText(1, QLocale().toString(counts[static_cast<std::size_t>(i)]));
}

// A preview belongs to the text that was in the editor, so it goes before another block is shown.
// Without a valid row the editor gets an empty name and text.
void RulesDock::rule_chosen() {
    clear_preview();
    const int index = chosen();
    const std::vector<Rule>& rules = m_live.rules().rules;
    if (index >= 0 && index < static_cast<int>(rules.size()))
        m_editor->show_block(rules[static_cast<std::size_t>(index)].name,
                             m_live.document().block_text(RulesDocument::Kind::rule, index));
    else
        m_editor->show_block({}, {});
}

void RulesDock::clear_preview() {
    // Returning early spares the map view a repaint when no preview is shown.
    if (m_overlay.changes().empty()) return;
    m_overlay.clear_changes();
    emit overlay_changed();
}

// The common end of a successful edit: the preview is dropped, the rules run over the map under
// the step name "Apply Rules", and `done` begins the message. Call it only after the document has
// accepted the edit.
void RulesDock::applied(const QString& done) {
    clear_preview();
    const long long changed = m_live.apply_all(tr(kApplyRules));
    m_state->setText(changed > 0 ? tr("%1; the rules changed %2.").arg(done, cells_text(changed))
                                 : tr("%1; the map already follows the rules.").arg(done));
}

void RulesDock::rule_checked(QTreeWidgetItem* item, int column) {
    // Column 1 holds the counts and has no check box; m_filling marks changes made by refresh().
    if (m_filling || column != 0) return;
    // Index, state and name are read before the edit, because a refresh set off by it may rewrite
    // the items.
    const int index = m_list->indexOfTopLevelItem(item);
    const bool on = item->checkState(0) == Qt::Checked;
    const QString name = item->text(0);
    const RulesDocument::Edit edit = m_live.document().set_enabled(index, on, m_asker);
    if (!edit.ok) {
        m_state->setText(edit.error);
        refresh();
        return;
    }
    applied(on ? tr("%1 is on").arg(name) : tr("%1 is off").arg(name));
}

// Replaces the chosen rule's block with the editor's text. When the document refuses it, the error
// goes to the editor and the rules are not applied.
void RulesDock::apply(const QString& text) {
    const int index = chosen();
    if (index < 0) return;
    const RulesDocument::Edit edit = m_live.document().replace(RulesDocument::Kind::rule, index, text, m_asker);
    if (!edit.ok) {
        m_editor->tell(edit.error, true);
        return;
    }
    applied(tr("Written to %1").arg(kRulesFileName));
}

// Tries the text on a rule set of its own: try_replace() returns the edited set or nothing, and
// pending_with() lists the cells that would change under it. The result goes to the overlay only,
// until clear_preview() takes it away.
void RulesDock::preview(const QString& text) {
    const int index = chosen();
    if (index < 0) return;
    QString error;
    const std::optional<RuleSet> edited = m_live.document().try_replace(RulesDocument::Kind::rule, index, text, &error);
    if (!edited) {
        m_editor->tell(error, true);
        return;
    }
    std::vector<RuleChange> changes = m_live.pending_with(*edited);
    // Counted before the vector is moved into the overlay. A change with an `after` places
    // something and the rest empty their cell, so 5 changes of which 3 have one read as 3 cells
    // placed and 2 emptied.
    const auto placed = std::count_if(changes.begin(), changes.end(), [](const RuleChange& c) { return c.after; });
    const auto emptied = static_cast<long long>(changes.size()) - placed;
    m_overlay.show_changes(std::move(changes));
    emit overlay_changed();
    m_editor->tell(placed + emptied == 0 ? tr("The edit would change no cell.")
                                         : tr("The edit would place %1 and empty %2 (green and red over the map); "
                                              "Apply writes it.")
                                               .arg(cells_text(placed), cells_text(emptied)),
                   false);
}

void RulesDock::rename(const QString& name) {
    const int index = chosen();
    if (index < 0) return;
    const RulesDocument::Edit edit = m_live.document().rename(RulesDocument::Kind::rule, index, name, m_asker);
    if (!edit.ok) {
        m_editor->tell(edit.error, true);
        return;
    }
    // Its choices are a hash of its name: they change with it.
    applied(tr("Renamed"));
}

void RulesDock::remove() {
    const int index = chosen();
    if (index < 0) return;
    // A copy, since the rule is gone from the set by the time the last message names it.
    const QString name = m_live.rules().rules[static_cast<std::size_t>(index)].name;
    if (!ask_delete(m_asker, tr("Delete the rule %1?").arg(name),
                    tr("It goes from %1, and the cells it made with it.").arg(kRulesFileName)))
        return;
    const RulesDocument::Edit edit = m_live.document().remove(RulesDocument::Kind::rule, index, m_asker);
    if (!edit.ok) {
        m_editor->tell(edit.error, true);
        return;
    }
    applied(tr("%1 deleted").arg(name));
}

void RulesDock::add_rule() {
    const RuleSet& set = m_live.rules();
    // A rule that places the first tile some material places, where nothing
    // is yet: the author edits it from there.
    int tile = 0;
    // Here 0 stands for "none found yet", so the first material with objects wins and later ones
    // are passed over. The rules' own tiles are tried only when no material gave one.
    for (const Material& m : set.materials)
        if (m.has_objects && tile == 0) tile = m.objects.first();
    for (const Rule& r : set.rules)
        if (tile == 0) tile = r.place.first();
    if (tile == 0) {
        m_state->setText(
            tr("A rule places tiles: give a material objects first, or write the rule in %1.").arg(kRulesFileName));
        return;
    }
    // Numbering starts at 2: with "New rule" and "New rule 2" taken, the loop ends at "New rule
    // 3".
    QString name = tr("New rule");
    for (int n = 2; std::any_of(set.rules.begin(), set.rules.end(), [&](const Rule& r) { return r.name == name; }); ++n)
        name = tr("New rule %1").arg(n);
    // The block starts as "off", so adding it needs no applied(): the map stays as it is until the
    // author turns the rule on.
    const QString text = QStringLiteral("rule %1\n    off\n    place %2\n").arg(name).arg(tile);
    const RulesDocument::Edit edit = m_live.document().add(RulesDocument::Kind::rule, text, m_asker);
    if (!edit.ok) {
        m_state->setText(edit.error);
        return;
    }
    // Takes the new rule to be the last row, which relies on refresh() having run through
    // rules_changed during add().
    m_list->setCurrentItem(m_list->topLevelItem(m_list->topLevelItemCount() - 1));
}

void RulesDock::apply_all() {
    // The previewed changes were worked out against the map as it was before this run.
    clear_preview();
    const long long changed = m_live.apply_all(tr(kApplyRules));
    m_state->setText(changed > 0 ? tr("The rules changed %1.").arg(cells_text(changed))
                                 : tr("The map already follows the rules."));
    // Counted at once rather than after the timer's delay.
    count_cells();
}

// Zone 0 and no zone differ: 0 is painted like any other and takes cells out of their zones, while
// std::nullopt ends zone painting altogether.
void RulesDock::zone_brush_toggled(bool on) {
    if (!on) {
        // Skipped when no zone is chosen, so that other ink is left alone.
        if (m_live.zone()) m_live.choose_zone(std::nullopt);
        m_overlay.show_zones(nullptr);
        emit overlay_changed();
        return;
    }
    const int row = std::max(m_zones->currentRow(), 0);
    const std::vector<Zone>& zones = m_live.rules().zones;
    // Row 0 is the "No zone" entry, so row r stands for zones[r - 1]: with zones numbered 4 and 7,
    // row 2 gives 7. A row beyond the zones falls back to 0.
    const std::uint8_t zone = row == 0 || row > static_cast<int>(zones.size())
                                  ? 0
                                  : static_cast<std::uint8_t>(zones[static_cast<std::size_t>(row - 1)].number);
    m_live.choose_zone(zone);
    m_overlay.show_zones(&m_live.scenery().objects().marks()->zones());
    emit overlay_changed();
}

void RulesDock::add_zone() {
    const std::vector<Zone>& zones = m_live.rules().zones;
    int number = 1;
    // Finds the lowest free number: with 1, 2 and 4 in use it gives 3. The search ends at 255, the
    // largest value the std::uint8_t in zone_brush_toggled() can hold.
    while (number < 255 && std::any_of(zones.begin(), zones.end(), [&](const Zone& z) { return z.number == number; }))
        ++number;
    const RulesDocument::Edit edit = m_live.document().add(
        RulesDocument::Kind::zone, QStringLiteral("zone %1 ").arg(number) + tr("Zone %1").arg(number), m_asker);
    if (!edit.ok) {
        m_state->setText(edit.error);
        return;
    }
    // If the brush is down, this change of row also makes the new zone the one being painted.
    m_zones->setCurrentRow(m_zones->count() - 1);
}

// Makes up for the counts that count_cells() skipped while the dock was hidden.
void RulesDock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    count_cells();
}

}  // namespace rules
