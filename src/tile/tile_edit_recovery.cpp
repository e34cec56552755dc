// The tile editor's unsaved work kept on disk as it is made, offered again
// after the program died, and the lock that keeps a tile file to one window.
#include "tile/tile_edit_window.h"

#include "recovery/recovery_offer.h"
#include "tile/tile_file.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

namespace {

const QString kTitle = QStringLiteral("Groundloom");

// The newest definition of `content` that reads as a tile file.
std::optional<TileDefinition> newest_definition(const RecoveryContent& content, const QString& name) {
    for (auto r = content.records.rbegin(); r != content.records.rend(); ++r) {
        TileDefinition def;
        if (r->kind == RecoveryRecord::Kind::definition && !parse_tile_bytes(r->definition, name, def)) return def;
    }
    return std::nullopt;
}

}  // namespace

bool TileEditWindow::lock_for_read(const QString& path, EditLock& lock, bool& read_only) {
    QString refusal;
    DialogAsker asker(m_dialogs, this);
    if (recovery_offer::lock_or_ask(asker, kTitle, path, m_lock, lock, read_only, &refusal)) return true;
    statusBar()->showMessage(QStringLiteral("Not opened: ") + refusal);
    return false;
}

void TileEditWindow::start_recording() {
    if (m_read_only) {
        m_recovery.stop();
        statusBar()->showMessage(
            QStringLiteral("%1 is open in another window or program: it is shown read-only; Save As… writes a copy")
                .arg(QFileInfo(m_model.current_path()).fileName()));
        return;
    }
    m_recovery.start_from(RecoveryHeader::Kind::tile, objectName(), m_model.current_path(), m_model.file_bytes());
}

void TileEditWindow::record_step() {
    if (!m_model.unsaved() || !m_recovery.recording()) return;
    if (!m_recovery.record_definition(tile_file_bytes(m_model.definition())))
        statusBar()->showMessage(QStringLiteral("Unsaved changes cannot be kept for recovery (%1): save to keep them")
                                     .arg(m_recovery.error()));
}

void TileEditWindow::offer_recoveries() {
    if (m_offering) return;
    for (const recovery_store::Orphan& orphan :
         recovery_store::orphans(recovery_store::folder(), m_model.current_path())) {
        if (orphan.header.kind != RecoveryHeader::Kind::tile) continue;
        if (offer_recovery(orphan)) break;
    }
}

bool TileEditWindow::offer_recovery(const recovery_store::Orphan& orphan) {
    const QString source = orphan.header.source;
    const QString name = QFileInfo(source).fileName();
    QString error;
    const std::optional<RecoveryContent> content = recovery_format::read(orphan.file, &error);
    if (!content || !newest_definition(*content, name)) {
        statusBar()->showMessage(QStringLiteral("The unsaved changes of %1 kept in %2 cannot be read%3")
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
    const std::optional<TileDefinition> restored = newest_definition(content, name);
    const bool unchanged = recovery_store::source_unchanged(orphan.header, &content.base);
    const QFileInfo info(source);
    show_folder(info.absolutePath());
    select_listed_file(info.fileName());
    if (unchanged) {
        if (QFileInfo(m_model.current_path()) != info || m_model.unsaved() || m_read_only) {
            if (!read_file(source) || m_read_only) return false;
        }
    } else {
        // The tile as the work began, from the recovery file.
        EditLock lock;
        bool read_only = false;
        if (!lock_for_read(source, lock, read_only) || read_only) return false;
        TileEditModel::Changes changes = TileEditModel::None;
        if (const auto error = m_model.read_bytes(source, content.base, &changes)) {
            statusBar()->showMessage(
                QStringLiteral("The unsaved changes of %1 cannot be restored: %2").arg(name, *error));
            return false;
        }
        m_lock = std::move(lock);
        m_read_only = false;
        // The file on disk is not what the work began from: Save asks.
        m_disk.remember(m_model.current_path(), content.base);
        m_discarded_at.reset();
        start_recording();
        apply(changes | TileEditModel::Drawing);
    }
    apply(m_model.restore_definition(*restored));
    if (!unchanged) m_model.history().resetClean();
    if (m_recovery.error().isEmpty()) QFile::remove(orphan.file);
    statusBar()->showMessage(unchanged ? QStringLiteral("Restored the unsaved changes of %1").arg(name)
                                       : QStringLiteral("Restored the unsaved changes of %1, which was changed since: "
                                                        "Save As… writes them elsewhere")
                                             .arg(name));
    return true;
}
