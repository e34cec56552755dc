// The tile editor's unsaved work kept on disk as it is made, offered again
// after the program died, and the lock that keeps a tile file to one window.
#include "tile/tile_edit_window.h"

#include "recovery/recovery_offer.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>

namespace {

const QString kTitle = QStringLiteral("Groundloom");

}  // namespace

void TileEditWindow::offer_recoveries() {
    if (m_offering) return;
    for (const recovery_store::Orphan& orphan : m_doc.orphans())
        if (offer_recovery(orphan)) break;
}

bool TileEditWindow::offer_recovery(const recovery_store::Orphan& orphan) {
    const QString source = orphan.header.source;
    const QString name = QFileInfo(source).fileName();
    QString error;
    const std::optional<RecoveryContent> content = recovery_format::read(orphan.file, &error);
    if (!content || !TileDocument::newest_definition(*content, name)) {
        statusBar()->showMessage(tr("The unsaved changes of %1 kept in %2 cannot be read%3")
                                     .arg(name, QDir::toNativeSeparators(orphan.file),
                                          error.isEmpty() ? QString() : QStringLiteral(": ") + error));
        return false;
    }
    const bool unchanged = recovery_store::source_unchanged(orphan.header, &content->base);
    m_offering = true;
    const int chosen =
        m_dialogs.ask(this, recovery_offer::question(kTitle, orphan, *content, unchanged, QStringLiteral("tile")));
    const bool restored =
        recovery_offer::answer(chosen, orphan) == recovery_offer::Answer::restore && restore_recovery(orphan, *content);
    m_offering = false;
    return restored;
}

bool TileEditWindow::restore_recovery(const recovery_store::Orphan& orphan, const RecoveryContent& content) {
    const QString source = orphan.header.source;
    const QString name = QFileInfo(source).fileName();
    if (!confirm_close()) return false;
    const QFileInfo info(source);
    show_folder(info.absolutePath());
    select_listed_file(info.fileName());
    DialogAsker asker(m_dialogs, this);
    const TileDocument::Restored restored = m_doc.restore(orphan, content, asker, kTitle);
    if (restored.open.ok) show_opened(restored.open.changes);
    if (!restored.ok) {
        if (!restored.error.isEmpty())
            statusBar()->showMessage(tr("The unsaved changes of %1 cannot be restored: %2").arg(name, restored.error));
        else if (!restored.open.ok && (!restored.open.error.isEmpty() || !restored.open.refusal.isEmpty()))
            tell_not_opened(restored.open);
        return false;
    }
    m_discarded_at.reset();
    apply(restored.changes | TileEditModel::Commands | TileEditModel::Drawing);
    statusBar()->showMessage(restored.unchanged ? tr("Restored the unsaved changes of %1").arg(name)
                                                : tr("Restored the unsaved changes of %1, which was changed since: "
                                                     "Save As… writes them elsewhere")
                                                      .arg(name));
    return true;
}
