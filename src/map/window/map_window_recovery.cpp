// A map window's unsaved work kept on disk as it is made, offered again
// after the program died, and the lock that keeps a map to one window.
#include "map/window/map_window.h"

#include "recovery/map_replay.h"
#include "recovery/recovery_offer.h"
#include "ui/dialogs.h"
#include "ui/warning_bar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cstring>

namespace {

const QString kRecoveryTopic = QStringLiteral("recovery");
const QString kLockTopic = QStringLiteral("read_only");
// Steps appended to the recovery file reach the disk itself within this.
constexpr int kSyncMs = 1000;

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

bool MapWindow::lock_for_load(const QString& path, EditLock& lock, bool& read_only) {
    QString refusal;
    DialogAsker asker(m_dialogs, this);
    if (recovery_offer::lock_or_ask(asker, m_config.close_title, path, m_lock, lock, read_only, &refusal)) return true;
    tell(QStringLiteral("Not loaded: ") + refusal);
    return false;
}

void MapWindow::give_up_file() {
    if (m_map.empty()) return;
    m_lock.release();
    m_recovery.stop();
    m_read_only = true;
    m_journal.set_read_only(true);
    show_file_in_caption(m_map_path);
}

void MapWindow::start_recording() {
    m_warnings->dismiss_topic(kRecoveryTopic);
    if (m_read_only) {
        m_recovery.stop();
        m_warnings->post(
            Warning{kLockTopic,
                    WarningKind::information,
                    QStringLiteral("%1 is open in another window or program: this window shows it read-only. "
                                   "Save As… writes a copy that this window then edits.")
                        .arg(QDir::toNativeSeparators(m_map_path)),
                    {{QStringLiteral("Save As…"), [this] { save_as(); }}}});
        return;
    }
    m_warnings->dismiss_topic(kLockTopic);
    m_recovery.start_from(RecoveryHeader::Kind::map, m_config.object_name, m_map_path, m_map.bytes);
    if (!m_recovery_sync) {
        m_recovery_sync = new QTimer(this);
        m_recovery_sync->setSingleShot(true);
        m_recovery_sync->setInterval(kSyncMs);
        connect(m_recovery_sync, &QTimer::timeout, this, [this] { m_recovery.sync(); });
        m_journal.on_step = [this](const CellChange& change) { record_step(change); };
        // Back at the saved state, there is nothing to recover.
        connect(&m_journal.stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
            if (clean) m_recovery.discard();
        });
    }
}

void MapWindow::record_step(const CellChange& change) {
    if (!m_recovery.recording()) return;
    if (!m_recovery.record_cells(change)) {
        warn(Warning{kRecoveryTopic,
                     WarningKind::warning,
                     QStringLiteral("Unsaved changes cannot be kept for recovery (%1): save to keep them.")
                         .arg(m_recovery.error()),
                     {{QStringLiteral("Save"), [this] { save(); }}}});
        return;
    }
    if (m_recovery.needs_compacting()) {
        // The steps so far in one: the cells that differ from the file as
        // the work began.
        CellGrid base;
        read_map(m_map, base);
        m_recovery.compact_cells(difference_of(base.cells, m_grid.cells).change());
    }
    if (!m_recovery_sync->isActive()) m_recovery_sync->start();
}

void MapWindow::offer_recoveries() {
    if (m_offering) return;
    for (const recovery_store::Orphan& orphan : recovery_store::orphans(recovery_store::folder(), m_map_path)) {
        if (orphan.header.kind != RecoveryHeader::Kind::map) continue;
        if (offer_recovery(orphan)) break;  // the work is this window's now
    }
}

bool MapWindow::offer_recovery(const recovery_store::Orphan& orphan) {
    QString error;
    const std::optional<RecoveryContent> content = recovery_format::read(orphan.file, &error);
    const QString source = orphan.header.source;
    const QString name = file_name_of(source);
    if (!content) {
        warn(Warning{kRecoveryTopic,
                     WarningKind::error,
                     QStringLiteral("The unsaved changes of %1 kept in %2 cannot be read: %3.")
                         .arg(name, QDir::toNativeSeparators(orphan.file), error),
                     {}});
        return false;
    }
    const bool unchanged = recovery_store::source_unchanged(orphan.header, &content->base);
    m_offering = true;
    const int chosen = m_dialogs.ask(
        this, recovery_offer::question(m_config.close_title, orphan, *content, unchanged, QStringLiteral("map")));
    const bool restored =
        recovery_offer::answer(chosen, orphan) == recovery_offer::Answer::restore && restore_recovery(orphan, *content);
    m_offering = false;
    return restored;
}

bool MapWindow::restore_recovery(const recovery_store::Orphan& orphan, const RecoveryContent& content) {
    const QString source = orphan.header.source;
    const QString name = file_name_of(source);
    if (!confirm_close()) return false;
    const bool unchanged = recovery_store::source_unchanged(orphan.header, &content.base);
    if (unchanged) {
        // The file as the work began: loaded unless the window shows it.
        const bool shown = !m_map.empty() && QFileInfo(source).absoluteFilePath() == m_map_path &&
                           !m_journal.unsaved() && !m_read_only;
        if (!shown && !load_map(source)) return false;
        if (m_read_only) return false;  // another window holds it now
    } else {
        // The map as it was when the work began, from the recovery file.
        MapLoadResult base = parse_map_file(content.base, name);
        if (!base.map) {
            warn(Warning{kRecoveryTopic,
                         WarningKind::error,
                         QStringLiteral("The unsaved changes of %1 cannot be restored: %2").arg(name, base.error),
                         {}});
            return false;
        }
        EditLock lock;
        bool read_only = false;
        if (!lock_for_load(source, lock, read_only) || read_only) return false;
        m_lock = std::move(lock);
        m_read_only = false;
        show_loaded_map(source, std::move(*base.map), ViewAfterLoad::fit);
        // The file on disk is not what the work began from: Save asks
        // before replacing it, and a file that is gone is written again.
        m_disk.remember(m_map_path, content.base);
    }

    std::vector<std::uint8_t> cells = m_grid.cells;
    const int replayed = replay_cells(content, cells);
    constexpr int kSize = CellGrid::kSize;
    m_journal.begin(QStringLiteral("Restore"));
    for (int r = 0; r < m_grid.editable_rows(); ++r) {
        const std::size_t at = static_cast<std::size_t>(r) * kSize;
        if (std::memcmp(cells.data() + at, m_grid.cells.data() + at,
                        static_cast<std::size_t>(m_grid.editable_columns())) != 0)
            m_journal.write_values(r, 0, cells.data() + at, m_grid.editable_columns());
    }
    m_journal.end();
    if (!unchanged) m_journal.mark_never_saved();
    show_tool();
    // The restored work is kept by this window's own recovery file now;
    // the old one goes only once that holds it.
    if (m_recovery.error().isEmpty()) QFile::remove(orphan.file);

    const int lost = content.lost + static_cast<int>(content.records.size()) - replayed;
    QString text = QStringLiteral("Restored %1 unsaved %2 of %3.")
                       .arg(replayed)
                       .arg(replayed == 1 ? QStringLiteral("change") : QStringLiteral("changes"), name);
    if (lost > 0)
        text += QStringLiteral(" %1 %2 cut short when the program ended and %3 lost.")
                    .arg(lost)
                    .arg(lost == 1 ? QStringLiteral("change was") : QStringLiteral("changes were"),
                         lost == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    if (!unchanged)
        text += QStringLiteral(
                    " They are shown on the map as it was when they were made; %1 is not that map any more: "
                    "Save As… writes them elsewhere.")
                    .arg(QDir::toNativeSeparators(source));
    Warning restored{kRecoveryTopic, WarningKind::information, text, {}};
    if (!unchanged) restored.actions.push_back({QStringLiteral("Save As…"), [this] { save_as(); }});
    warn(std::move(restored));
    return true;
}
