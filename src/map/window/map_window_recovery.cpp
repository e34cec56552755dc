// A map window's unsaved work kept on disk as it is made, offered again
// after the program died, and the lock that keeps a map to one window.
#include "map/window/map_window.h"

#include "recovery/recovery_offer.h"
#include "ui/dialogs.h"
#include "ui/warning_bar.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kRecoveryTopic = QStringLiteral("recovery");
const QString kLockTopic = QStringLiteral("read_only");

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

void MapWindow::follow_recovery() {
    connect(&m_doc, &MapDocument::recovery_failed, this, [this](const QString& error) {
        warn(Warning{kRecoveryTopic,
                     WarningKind::warning,
                     QStringLiteral("Unsaved changes cannot be kept for recovery (%1): save to keep them.").arg(error),
                     {{QStringLiteral("Save"), [this] { save(); }}}});
    });
}

void MapWindow::give_up_file() { m_doc.give_up_file(); }

void MapWindow::show_read_only_state() {
    // The work starts anew from the file as loaded or saved.
    m_warnings->dismiss_topic(kRecoveryTopic);
    show_file_in_caption(m_doc.path());
    if (m_doc.read_only()) {
        m_warnings->post(
            Warning{kLockTopic,
                    WarningKind::information,
                    QStringLiteral("%1 is open in another window or program: this window shows it read-only. "
                                   "Save As… writes a copy that this window then edits.")
                        .arg(QDir::toNativeSeparators(m_doc.path())),
                    {{QStringLiteral("Save As…"), [this] { save_as(); }}}});
        return;
    }
    m_warnings->dismiss_topic(kLockTopic);
}

void MapWindow::offer_recoveries() {
    if (m_offering || hold_recovery_offers || m_doc.read_only()) return;
    for (const recovery_store::Orphan& orphan : m_doc.orphans())
        if (offer_recovery(orphan)) break;  // the work is this window's now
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
    DialogAsker asker(m_dialogs, this);
    const MapDocument::Restored restored = m_doc.restore(orphan, content, asker, m_config.close_title);
    if (!restored.ok) {
        if (!restored.error.isEmpty())
            warn(Warning{kRecoveryTopic,
                         WarningKind::error,
                         QStringLiteral("The unsaved changes of %1 cannot be restored: %2").arg(name, restored.error),
                         {}});
        else if (!restored.load.ok && (!restored.load.error.isEmpty() || !restored.load.refusal.isEmpty()))
            show_not_loaded(restored.load);
        return false;
    }
    flush_and_show_tool();

    const int replayed = restored.replayed;
    const int lost = restored.lost;
    QString text = QStringLiteral("Restored %1 unsaved %2 of %3.")
                       .arg(replayed)
                       .arg(replayed == 1 ? QStringLiteral("change") : QStringLiteral("changes"), name);
    if (lost > 0)
        text += QStringLiteral(" %1 %2 cut short when the program ended and %3 lost.")
                    .arg(lost)
                    .arg(lost == 1 ? QStringLiteral("change was") : QStringLiteral("changes were"),
                         lost == 1 ? QStringLiteral("is") : QStringLiteral("are"));
    if (!restored.unchanged)
        text += QStringLiteral(
                    " They are shown on the map as it was when they were made; %1 is not that map any more: "
                    "Save As… writes them elsewhere.")
                    .arg(QDir::toNativeSeparators(source));
    Warning shown{kRecoveryTopic, WarningKind::information, text, {}};
    if (!restored.unchanged) shown.actions.push_back({QStringLiteral("Save As…"), [this] { save_as(); }});
    warn(std::move(shown));
    return true;
}
