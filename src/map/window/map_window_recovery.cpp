// A map window's unsaved work kept on disk as it is made, offered again
// after the program died, and the lock that keeps a map to one window.
#include "map/window/map_window.h"

#include "recovery/recovery_offer.h"
#include "ui/dialogs.h"
#include "ui/warning_bar.h"
#include "ui/window_placement.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Ties the document's recovery state and file lock to the window's warning bar and dialogs. A
// restore runs in one direction: read_orphan turns the file into content, a plan is made from the
// orphan and that content, and restore_recovery hands all three to the document and reports the
// outcome. offer_recoveries reaches this through a question to the user, restore_orphan without
// one. Both paths hold m_offering while they work, which keeps offer_recoveries from starting
// again inside them. The topics name rows on the bar, so one subject can be dismissed without
// touching the others.
const QString kRecoveryTopic = QStringLiteral("recovery");
const QString kStoppedTopic = QStringLiteral("recovery_stopped");
const QString kLockTopic = QStringLiteral("read_only");

QString file_name_of(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

void MapWindow::follow_recovery() {
    // While the recorder cannot keep the work the bar says so, and why;
    // the row goes once it keeps it again.
    connect(&m_doc, &MapDocument::recovery_stopped_changed, this, [this](bool stopped) {
        if (!stopped) {
            m_warnings->dismiss_topic(kStoppedTopic);
            return;
        }
        // Posted under the topic that the branch above dismisses, so the row can be taken away
        // again without keeping a handle to it.
        warn(Warning{kStoppedTopic, WarningKind::warning, m_doc.file().recovery().stop_message(), {{tr("Save"), [this] {
                                                                                                        save();
                                                                                                    }}}});
    });
}

void MapWindow::give_up_file() { m_doc.give_up_file(); }

// Has three outcomes. A read-only map gets the lock text with a Save As… action; a writable one
// with a lock text gets that text alone; without a text the row is dismissed, so a message from
// the previous file does not linger.
void MapWindow::show_read_only_state() {
    // The work starts anew from the file as loaded or saved.
    m_warnings->dismiss_topic(kRecoveryTopic);
    show_file_in_caption(m_doc.path());
    const QString lock = m_doc.file().lock_text();
    if (m_doc.read_only()) {
        m_warnings->post(Warning{kLockTopic,
                                 WarningKind::information,
                                 lock + QLatin1Char(' ') + tr("Save As… writes a copy that this window then edits."),
                                 {{tr("Save As…"), [this] { save_as(); }}}});
        return;
    }
    if (lock.isEmpty())
        m_warnings->dismiss_topic(kLockTopic);
    else
        m_warnings->post(Warning{kLockTopic, WarningKind::information, lock, {}});
}

void MapWindow::offer_recoveries() {
    // A dialog or a restore may let events through, and a call arriving then must not open a
    // second question over the first.
    if (m_offering || hold_recovery_offers || m_doc.read_only()) return;
    // Goes on past work that was declined, unreadable or not restored. With three orphans and the
    // second one restored, the third is not asked about in this call.
    for (const recovery_store::Orphan& orphan : m_doc.orphans())
        if (offer_recovery(orphan)) break;  // the work is this window's now
}

// Warns about a failed read itself, so callers just return false on an empty result and need no
// message of their own.
std::optional<RecoveryContent> MapWindow::read_orphan(const recovery_store::Orphan& orphan) {
    QString error;
    std::optional<RecoveryContent> content = recovery_format::read(orphan.file, &error);
    if (!content)
        warn(Warning{kRecoveryTopic,
                     WarningKind::error,
                     tr("The unsaved changes of %1 kept in %2 cannot be read: %3.")
                         .arg(file_name_of(orphan.header.source), QDir::toNativeSeparators(orphan.file), error),
                     {}});
    return content;
}

bool MapWindow::offer_recovery(const recovery_store::Orphan& orphan) {
    const std::optional<RecoveryContent> content = read_orphan(orphan);
    if (!content) return false;
    const recovery_offer::RestorePlan plan = recovery_offer::plan_restore(orphan, *content);
    m_offering = true;
    const int chosen = m_dialogs.ask(
        this, recovery_offer::question(m_config.close_title, orphan, *content, plan, tr("map"), message_width(*this)));
    // The answer is evaluated first, and the short circuit means the document is touched only if
    // the user chose to restore.
    const bool restored = recovery_offer::answer(chosen, orphan) == recovery_offer::Answer::restore &&
                          restore_recovery(orphan, *content, plan);
    m_offering = false;
    return restored;
}

// Skips the question, but still raises m_offering because restore_recovery can show dialogs of its
// own.
bool MapWindow::restore_orphan(const recovery_store::Orphan& orphan) {
    const std::optional<RecoveryContent> content = read_orphan(orphan);
    if (!content) return false;
    m_offering = true;
    const bool restored = restore_recovery(orphan, *content, recovery_offer::plan_restore(orphan, *content));
    m_offering = false;
    return restored;
}

bool MapWindow::restore_recovery(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                                 const recovery_offer::RestorePlan& plan) {
    using recovery_offer::RestoreKind;
    const QString source = orphan.header.source;
    const QString name = plan.name;
    // Comes before the document is changed: a refusal here leaves the window with the map it had,
    // and the caller sees false.
    if (!confirm_close()) return false;
    DialogAsker asker(m_dialogs, this);
    const MapDocument::Restored restored = m_doc.restore(orphan, content, plan, asker, m_config.close_title);
    // The restore's own error goes on the bar; otherwise a load that failed with an error or a
    // refusal is reported as a load problem. With none of these texts the failure stays silent.
    if (!restored.ok) {
        if (!restored.error.isEmpty())
            warn(Warning{kRecoveryTopic,
                         WarningKind::error,
                         tr("The unsaved changes of %1 cannot be restored: %2").arg(name, restored.error),
                         {}});
        else if (!restored.load.ok && (!restored.load.error.isEmpty() || !restored.load.refusal.isEmpty()))
            show_not_loaded(restored.load);
        return false;
    }
    flush_and_show_tool();

    const int replayed = restored.replayed;
    const int lost = restored.lost;
    // The count is filled in before the name. For 3 changes of a.map, the first arg gives
    // "Restored 3 unsaved changes of %2." and the second puts a.map in for %2; the singular text
    // has the name as its %1, so the last arg serves both.
    QString text = (replayed == 1 ? tr("Restored 1 unsaved change of %1.")
                                  : tr("Restored %1 unsaved changes of %2.").arg(replayed))
                       .arg(name);
    if (lost > 0)
        text += QLatin1Char(' ') +
                (lost == 1 ? tr("1 change was cut short when the program ended and is lost.")
                           : tr("%1 changes were cut short when the program ended and are lost.").arg(lost));
    if (content.stopped) text += QLatin1Char(' ') + recovery_offer::not_kept_text(content);
    // A path no longer than the bar has room for.
    const QString path = recovery_offer::elided_path(source, fontMetrics(), message_width(*this));
    if (restored.kind == RestoreKind::over_changed_file)
        text += QLatin1Char(' ') + tr("They are shown on the map as it was when they were made; %1 is not that map any "
                                      "more: Save As… writes them elsewhere.")
                                       .arg(path);
    else if (restored.kind == RestoreKind::into_new)
        text += QLatin1Char(' ') + tr("%1 is not there to take them back: they are shown on the map as it was when "
                                      "they were made, with no file; Save As… writes it where you choose.")
                                       .arg(path);
    Warning shown{kRecoveryTopic, WarningKind::information, text, {}};
    // Work restored into its own file needs no other place, so the action is added just for the
    // other kinds.
    if (restored.kind != RestoreKind::into_file) shown.actions.push_back({tr("Save As…"), [this] { save_as(); }});
    warn(std::move(shown));
    return true;
}
