// The tile editor's unsaved work kept on disk as it is made, offered again
// after the program died, and the lock that keeps a tile file to one window.
#include "tile/tile_edit_window.h"

#include "recovery/recovery_offer.h"
#include "ui/dialogs.h"
#include "ui/window_placement.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace {

const QString kTitle = QStringLiteral("Groundloom");

}  // namespace

void TileEditWindow::offer_recoveries() {
    // read_file comes here after each open that is not read-only, and such a read can happen while
    // a question is on screen or a restore is running. m_offering keeps it from asking a second
    // time on top of the first.
    if (m_offering) return;
    // The window holds one tile, so the first restore ends the round; a declined or unreadable
    // recovery goes on to the next.
    for (const recovery_store::Orphan& orphan : m_doc.orphans())
        if (offer_recovery(orphan)) break;
}

// Returns nothing when the file cannot be read and also when it reads but yields no definition;
// the message ends in a reason only if the reader gave one.
std::optional<RecoveryContent> TileEditWindow::read_orphan(const recovery_store::Orphan& orphan) {
    // The part after the last slash: "/tiles/hill.def" gives "hill.def".
    const QString name = orphan.header.source.section(QLatin1Char('/'), -1);
    QString error;
    std::optional<RecoveryContent> content = recovery_format::read(orphan.file, &error);
    if (!content || !TileDocument::newest_definition(*content, name)) {
        statusBar()->showMessage(tr("The unsaved changes of %1 kept in %2 cannot be read%3")
                                     .arg(name, QDir::toNativeSeparators(orphan.file),
                                          error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        return std::nullopt;
    }
    return content;
}

bool TileEditWindow::offer_recovery(const recovery_store::Orphan& orphan) {
    const std::optional<RecoveryContent> content = read_orphan(orphan);
    if (!content) return false;
    const recovery_offer::RestorePlan plan = recovery_offer::plan_restore(orphan, *content);
    m_offering = true;
    const int chosen =
        m_dialogs.ask(this, recovery_offer::question(kTitle, orphan, *content, plan, tr("tile"), message_width(*this)));
    // True, which ends the round, needs both the answer to restore and a restore that worked; any
    // other answer never reaches restore_recovery.
    const bool restored = recovery_offer::answer(chosen, orphan) == recovery_offer::Answer::restore &&
                          restore_recovery(orphan, *content, plan);
    m_offering = false;
    return restored;
}

// The same restore without the offer's question; restore_recovery may still ask about unsaved work
// in this window.
bool TileEditWindow::restore_orphan(const recovery_store::Orphan& orphan) {
    const std::optional<RecoveryContent> content = read_orphan(orphan);
    if (!content) return false;
    m_offering = true;
    const bool restored = restore_recovery(orphan, *content, recovery_offer::plan_restore(orphan, *content));
    m_offering = false;
    return restored;
}

bool TileEditWindow::restore_recovery(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                                      const recovery_offer::RestorePlan& plan) {
    using recovery_offer::RestoreKind;
    const QString name = plan.name;
    // Settled before the list or the document is touched: a Cancel, or a save that fails, leaves
    // both as they were.
    if (!confirm_close()) return false;
    // The list shows the file's folder; a tile with no file keeps the list
    // as it is (the folder it names may be none of the user's).
    if (plan.path) {
        const QFileInfo info(*plan.path);
        show_folder(info.absolutePath());
        select_listed_file(info.fileName());
    }
    DialogAsker asker(m_dialogs, this);
    const TileDocument::Restored restored = m_doc.restore(orphan, content, plan, asker, kTitle);
    // The file may have opened even though restoring onto it failed. The window then holds that
    // file and has to show it.
    if (restored.open.ok) show_opened(restored.open.changes);
    if (!restored.ok) {
        if (!restored.error.isEmpty())
            statusBar()->showMessage(tr("The unsaved changes of %1 cannot be restored: %2").arg(name, restored.error));
        else if (!restored.open.ok && (!restored.open.error.isEmpty() || !restored.open.refusal.isEmpty()))
            tell_not_opened(restored.open);
        return false;
    }
    // The restore is one step, so a fresh history stands at index 1. Had earlier work been dropped
    // at index 1, closeEvent would take the restored work for dropped and close without asking.
    m_discarded_at.reset();
    apply(restored.changes | TileEditModel::Commands | TileEditModel::Drawing);
    QString text;
    switch (restored.kind) {
        case RestoreKind::into_file:
            text = tr("Restored the unsaved changes of %1").arg(name);
            break;
        case RestoreKind::over_changed_file:
            text = tr("Restored the unsaved changes of %1, which was changed since: "
                      "Save As… writes them elsewhere")
                       .arg(name);
            break;
        case RestoreKind::into_new:
            text = tr("Restored the unsaved changes of %1 as a tile with no file (%2 is not there to take them "
                      "back): Save As… writes it where you choose")
                       .arg(name, QDir::toNativeSeparators(orphan.header.source));
            break;
    }
    if (const QString not_kept = recovery_offer::not_kept_text(content); !not_kept.isEmpty())
        text += QStringLiteral(". ") + not_kept;
    statusBar()->showMessage(text);
    return true;
}
