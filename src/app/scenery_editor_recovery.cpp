// The scenery editor's start offers the unsaved work that programs which
// are gone left: one file's work with its own question, several files'
// with one question and a list, each in the view of its kind.
#include "app/scenery_editor.h"

#include "recovery/recovery_offer.h"
#include "texture/texture_window.h"
#include "ui/dialogs.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <QFileInfo>
#include <QFontMetrics>

// The refusals are posted on the object view's bar before any question opens. An empty scan posts
// nothing and asks nothing.
void SceneryEditor::offer_recovered_work() {
    const recovery_store::Scan scan = recovery_store::scan(recovery_store::folder());
    // What is not offered is told once, every file with its reason.
    if (const QString refused = recovery_offer::refusals_text(scan.refused); !refused.isEmpty())
        m_objects->warning_bar()->post(Warning{QStringLiteral("recovery_refused"), WarningKind::warning, refused, {}});
    std::vector<recovery_store::Orphan> orphans = scan.orphans;
    // Dealt with already, while another file of the scenery loaded.
    std::erase_if(orphans, [](const recovery_store::Orphan& o) { return !QFileInfo::exists(o.file); });
    // The count is taken after the files that are gone were dropped: of three found with two gone
    // by now, the last gets its own question rather than a list of one.
    if (orphans.size() == 1) {
        offer_orphan(orphans.front());
    } else if (orphans.size() > 1) {
        review_orphans(orphans);
    }
}

MapWindow& SceneryEditor::window_for(const recovery_store::Orphan& orphan) {
    // The header holds the object name of the window the work was done in. Whatever is not the
    // texture view's name falls to the object view, tile work too, so callers sort out the tile
    // kind first.
    return orphan.header.window == m_textures->config().object_name ? *m_textures : *m_objects;
}

void SceneryEditor::offer_orphan(const recovery_store::Orphan& orphan) {
    if (orphan.header.kind == RecoveryHeader::Kind::tile) {
        // The dock is shown first because tile_window() is nullptr until then.
        show_tile_editor();
        if (TileEditWindow* tile = tile_window()) tile->offer_recovery(orphan);
        return;
    }
    MapWindow& window = window_for(orphan);
    // The view comes forward only when its offer returned true; otherwise the user stays where
    // they were.
    if (window.offer_recovery(orphan)) m_window->show_view(window);
}

bool SceneryEditor::restore_orphan(const recovery_store::Orphan& orphan) {
    // A file that is gone counts as done, so true is returned without touching a view.
    if (!QFileInfo::exists(orphan.file)) return true;  // restored or discarded meanwhile
    if (orphan.header.kind == RecoveryHeader::Kind::tile) {
        show_tile_editor();
        TileEditWindow* tile = tile_window();
        return tile && tile->restore_orphan(orphan);
    }
    MapWindow& window = window_for(orphan);
    const bool restored = window.restore_orphan(orphan);
    if (restored) m_window->show_view(window);
    return restored;
}

void SceneryEditor::review_orphans(const std::vector<recovery_store::Orphan>& orphans) {
    const QString title = m_objects->config().close_title;
    const int chosen = m_dialogs.ask(m_window.get(), recovery_offer::gathered_question(title, orphans));
    // Any answer but Review… ends here, before the list is built.
    if (recovery_offer::gathered_answer(chosen) != recovery_offer::GatheredAnswer::review) return;
    // The order of the buttons sets the action numbers the callback gets: 0 is Restore, 1 is
    // Discard.
    ListQuestion list{title,
                      tr("Restore brings a file's work back into its view; Discard removes it. Later keeps "
                         "what is left for the next start."),
                      {},
                      {tr("Restore"), tr("Discard")},
                      tr("Later")};
    const QFontMetrics metrics(m_window->font());
    // The callback uses a row's number as an index into `orphans`, so there must be one row for
    // each orphan, in the same order.
    for (const recovery_offer::ReviewRow& row : recovery_offer::review_rows(orphans, metrics, message_width(*m_window)))
        list.rows.push_back({row.text, row.tooltip});
    // The callback captures by reference, `orphans` included, so it must not be called once this
    // method has returned.
    m_dialogs.ask_list(m_window.get(), list, [&](int row, int action) {
        const recovery_store::Orphan& orphan = orphans[static_cast<std::size_t>(row)];
        // True only when the answer comes back as a discard.
        if (action == 1) return recovery_offer::answer(1, orphan) == recovery_offer::Answer::discard;
        return restore_orphan(orphan);
    });
}
