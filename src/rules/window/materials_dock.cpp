/*
 * Lists the materials of the scenery's rules above an editor for the chosen one, which is also
 * what the tools paint with. Row 0 is the palette's entry, so the material at index i stands in
 * row i + 1. Edits go to the RulesDocument; rules_changed then leads to refresh(), which fills the
 * list again, and row_chosen() brings editor and ink in line with the row. When the material is
 * put aside elsewhere, ink_changed takes the list back to row 0.
 */
#include "rules/window/materials_dock.h"

#include "rules/rules_file.h"
#include "rules/scenery/live_scenery.h"
#include "rules/scenery_rules.h"
#include "rules/window/block_editor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace rules {

namespace {

constexpr int kPicture = 32;  // pixels a picture of the row

// Ten thousand millionths are one percent: 25000 gives "2.5 %". Three significant digits are kept,
// so 123456 gives "12.3 %".
QString share(std::uint32_t millionths) {
    return QStringLiteral("%1 %").arg(QLocale().toString(millionths / 10000.0, 'g', 3));
}

}  // namespace

// Only the parts the material has are named, in the order ground, objects, road.
QString describe_material(const Material& m) {
    QStringList parts;
    if (m.has_ground) parts << MaterialsDock::tr("ground %1").arg(m.ground.text());
    if (m.has_objects) parts << MaterialsDock::tr("%1 on %2 of cells").arg(m.objects.text(), share(m.density));
    if (m.road) {
        const auto pieces = static_cast<int>(m.road_pieces.count());
        // No piece set means no limit: the road may use every road tile.
        parts << (pieces == 0 ? MaterialsDock::tr("road of every road tile")
                              : MaterialsDock::tr("road of %1 pieces").arg(pieces));
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

MaterialsDock::MaterialsDock(LiveScenery& live, Asker& asker, QWidget* parent)
    : QWidget(parent), m_live(live), m_asker(asker) {
    setObjectName(QStringLiteral("materials_view"));
    auto* layout = new QVBoxLayout(this);
    m_state = new QLabel(this);
    m_state->setObjectName(QStringLiteral("materials_state"));
    m_state->setWordWrap(true);
    layout->addWidget(m_state);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("material_list"));
    // Room for three pictures side by side, the width picture_of() draws.
    m_list->setIconSize(QSize(kPicture * 3, kPicture));
    m_list->setWordWrap(true);
    layout->addWidget(m_list, 2);
    m_new = new QPushButton(tr("New Material"), this);
    m_new->setObjectName(QStringLiteral("material_new"));
    layout->addWidget(m_new);
    m_editor = new BlockEditor(QStringLiteral("material"), false, this);
    layout->addWidget(m_editor, 1);

    connect(m_list, &QListWidget::currentRowChanged, this, &MaterialsDock::row_chosen);
    connect(m_editor, &BlockEditor::rename_requested, this, &MaterialsDock::rename);
    connect(m_editor, &BlockEditor::apply_requested, this, &MaterialsDock::apply);
    connect(m_editor, &BlockEditor::delete_requested, this, &MaterialsDock::remove);
    connect(m_new, &QPushButton::clicked, this, &MaterialsDock::add);
    connect(&m_live, &LiveScenery::rules_changed, this, &MaterialsDock::refresh);
    connect(&m_live, &LiveScenery::ink_changed, this, [this] {
        // Put aside elsewhere (a palette entry chosen, a zone): the first row.
        if (m_live.material() < 0 && m_list->currentRow() > 0) {
            // With the list's signals held back row_chosen() does not run, so the editor has to be
            // emptied here as well.
            const QSignalBlocker quiet(m_list);
            m_list->setCurrentRow(0);
            m_editor->show_block({}, {});
        }
    });
    // The dock is not visible yet, so this only marks it stale; showEvent() fills the list.
    refresh();
}

// Row 0 gives -1 and a list without a current row gives -2, so callers test for a negative index
// instead of -1.
int MaterialsDock::chosen() const { return m_list->currentRow() - 1; }

QImage MaterialsDock::picture_of(const Material& m) const {
    QImage out(kPicture * 3, kPicture, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    int x = 0;
    const auto draw = [&](const QImage& picture) {
        // A missing picture takes no room and the next one moves up. After three pictures x is 96,
        // the full width, and the rest are dropped.
        if (picture.isNull() || x >= out.width()) return;
        p.drawImage(QRect(x, 0, kPicture, kPicture), picture);
        x += kPicture;
    };
    if (m.has_ground && swatch_picture) draw(swatch_picture(m.ground.first()));
    std::vector<int> tiles;
    if (m.has_objects)
        for (const PaintSet::Entry& e : m.objects.entries()) tiles.push_back(e.value);
    // Road pieces only fill up to two tiles: a material with one object tile shows one piece, one
    // with two or more shows none.
    for (int v = 1; v < 256 && m.road && tiles.size() < 2; ++v)
        if (m.road_pieces.test(static_cast<std::size_t>(v))) tiles.push_back(v);
    for (int t : tiles)
        if (tile_picture) draw(tile_picture(t));
    return out;
}

void MaterialsDock::refresh() {
    // A hidden dock draws no picture: it is made again when it shows.
    m_stale = !isVisible();
    if (m_stale) return;
    const RulesDocument& doc = m_live.document();
    // The row is remembered by name, since an edit can shift the indices.
    const QString was = m_list->currentItem() ? m_list->currentItem()->data(Qt::UserRole).toString() : QString();
    m_filling = true;
    {
        // Clearing and filling would move the current row and report it for a list half made. The
        // blocker ends with this block, so the setCurrentRow() below does report, under m_filling.
        const QSignalBlocker quiet(m_list);
        m_list->clear();
        m_list->addItem(tr("Palette entry (no material)"));
        for (const Material& m : doc.rules().materials) {
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(picture_of(m))),
                                             m.name + QLatin1Char('\n') + describe_material(m), m_list);
            // The name is kept apart because the item's text also holds the description. Row 0 has
            // none, so it is remembered as an empty name.
            item->setData(Qt::UserRole, m.name);
            item->setToolTip(describe_material(m));
        }
    }
    // An error goes before the other states, and it also turns New Material off.
    if (!doc.error().isEmpty())
        m_state->setText(doc.error());
    else if (doc.suggested())
        m_state->setText(tr("Suggested from the scenery's own files: an edit keeps them in scenery.rules."));
    else if (doc.folder().isEmpty())
        m_state->setText(tr("Load a scenery to paint with its materials."));
    else
        m_state->clear();
    m_new->setEnabled(!doc.folder().isEmpty() && doc.error().isEmpty());
    // The row chosen before, by its name, while it is chosen to paint.
    int row = 0;
    if (m_live.material() >= 0)
        for (int i = 1; i < m_list->count(); ++i)
            if (m_list->item(i)->data(Qt::UserRole).toString() == was) row = i;
    m_list->setCurrentRow(row);
    m_filling = false;
    // setCurrentRow() reports nothing when the row is current already, so the editor is filled by
    // a direct call. m_filling is off again by now: if the remembered name is gone, this is row 0,
    // and the material is put aside.
    row_chosen(row);
}

void MaterialsDock::row_chosen(int row) {
    const std::vector<Material>& materials = m_live.rules().materials;
    const int index = row - 1;
    // The test covers row 0 and no row at all, which both show an empty editor.
    if (index >= 0 && index < static_cast<int>(materials.size())) {
        m_editor->show_block(materials[static_cast<std::size_t>(index)].name,
                             m_live.document().block_text(RulesDocument::Kind::material, index));
    } else {
        m_editor->show_block({}, {});
    }
    // While the list is being filled its row says nothing about what the user wants. The
    // comparison keeps a material already in use from being chosen again.
    if (!m_filling && m_live.material() != index) m_live.choose_material(index);
}

void MaterialsDock::rename(const QString& name) {
    // Taken before the edit, as the refill that follows it may move the current row.
    const int index = chosen();
    if (index < 0) return;
    const RulesDocument::Edit edit = m_live.document().rename(RulesDocument::Kind::material, index, name, m_asker);
    if (!edit.ok) {
        m_editor->tell(edit.error, true);
        return;
    }
    // The refill looks for the old name, does not find it and falls back to row 0; choosing the
    // row again makes this the material to paint with once more.
    m_list->setCurrentRow(index + 1);  // the same material under its new name
}

void MaterialsDock::apply(const QString& text) {
    const int index = chosen();
    if (index < 0) return;
    const RulesDocument::Edit edit = m_live.document().replace(RulesDocument::Kind::material, index, text, m_asker);
    if (!edit.ok) {
        m_editor->tell(edit.error, true);
        return;
    }
    // The new text may carry another name, which loses the row as in rename(). The message comes
    // last because a change of row clears it.
    if (index + 1 < m_list->count()) m_list->setCurrentRow(index + 1);
    m_editor->tell(tr("Written to %1.").arg(kRulesFileName), false);
}

void MaterialsDock::remove() {
    const int index = chosen();
    if (index < 0) return;
    const QString name = m_live.rules().materials[static_cast<std::size_t>(index)].name;
    if (!ask_delete(m_asker, tr("Delete the material %1?").arg(name),
                    tr("It goes from %1; what it painted stays.").arg(kRulesFileName)))
        return;
    const RulesDocument::Edit edit = m_live.document().remove(RulesDocument::Kind::material, index, m_asker);
    if (!edit.ok) m_editor->tell(edit.error, true);
}

// A new material needs a ground to begin with: the first ground of the first material that has
// one, otherwise the folder's first readable swatch. Here 0 stands for none found yet.
void MaterialsDock::add() {
    const RuleSet& set = m_live.rules();
    int ground = 0;
    for (const Material& m : set.materials)
        if (m.has_ground && ground == 0) ground = m.ground.first();
    if (ground == 0) {
        const std::vector<SwatchSummary> swatches = swatch_summaries(m_live.document().folder());
        if (swatches.empty()) {
            m_editor->tell(tr("The scenery has no swatch for a material's ground."), true);
            return;
        }
        ground = swatches.front().number;
    }
    QString name = tr("New material");
    // Counts on until the name is free: with "New material" and "New material 2" taken it becomes
    // "New material 3".
    for (int n = 2; set.material(name); ++n) name = tr("New material %1").arg(n);
    const QString text = QStringLiteral("material %1\n    ground %2\n").arg(name).arg(ground);
    const RulesDocument::Edit edit = m_live.document().add(RulesDocument::Kind::material, text, m_asker);
    if (!edit.ok) {
        m_editor->tell(edit.error, true);
        return;
    }
    // The refilled list is searched by name, and choosing the row opens the new block in the
    // editor and makes it the material to paint with.
    for (int i = 1; i < m_list->count(); ++i)
        if (m_list->item(i)->data(Qt::UserRole).toString() == name) m_list->setCurrentRow(i);
}

void MaterialsDock::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Changes that came while the dock was hidden only set m_stale; they are caught up here in one
    // refill, now that isVisible() holds.
    if (m_stale) refresh();
}

}  // namespace rules
