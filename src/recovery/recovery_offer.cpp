#include "recovery/recovery_offer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace recovery_offer {

Question question(const QString& title, const recovery_store::Orphan& orphan, const RecoveryContent& content,
                  bool unchanged, const QString& thing) {
    const QString source = orphan.header.source;
    const QString shown = QDir::toNativeSeparators(source);
    QString detail;
    if (unchanged)
        detail = QStringLiteral("Restore brings them back into %1 as unsaved changes, one step that Undo takes back.")
                     .arg(shown);
    else if (QFileInfo::exists(source))
        detail = QStringLiteral(
                     "%1 was changed since, by another program: Restore shows the %2 as it was with the "
                     "changes, unsaved, for Save As… to write elsewhere.")
                     .arg(shown, thing);
    else
        detail = QStringLiteral(
                     "%1 is gone: Restore shows the %2 as it was with the changes, unsaved, for Save to "
                     "write again.")
                     .arg(shown, thing);
    if (content.lost > 0) detail += QStringLiteral(" The last change was cut short and is lost.");
    return Question{title,
                    QStringLiteral("%1 has unsaved changes from %2 that were not saved. Restore them?")
                        .arg(QFileInfo(source).fileName(), recovery_store::time_text(content.last_change())),
                    detail,
                    {QStringLiteral("Restore"), QStringLiteral("Discard"), QStringLiteral("Later")},
                    0};
}

Answer answer(int chosen, const recovery_store::Orphan& orphan) {
    if (chosen == 0) return Answer::restore;
    if (chosen == 1) {
        QFile::remove(orphan.file);
        return Answer::discard;
    }
    return Answer::later;
}

bool lock_or_ask(Asker& asker, const QString& title, const QString& path, EditLock& held, EditLock& lock,
                 bool& read_only, QString* refusal) {
    read_only = false;
    if (!held.path().isEmpty() && recovery_store::key_of(path) == recovery_store::key_of(held.path())) {
        lock = std::move(held);  // the window's own file again
        return true;
    }
    QString holder;
    if (lock.take(path, &holder)) return true;
    const QString text = QStringLiteral("%1 is open in %2").arg(QFileInfo(path).fileName(), holder);
    const int chosen = asker.ask(
        Question{title,
                 text + QLatin1Char('.'),
                 QStringLiteral("Only one window edits a file at a time. Open it read-only, to look at it or to "
                                "write a copy with Save As…?"),
                 {QStringLiteral("Open Read-Only"), QStringLiteral("Cancel")},
                 1});
    if (chosen != 0) {
        if (refusal) *refusal = text;
        return false;
    }
    read_only = true;
    return true;
}

}  // namespace recovery_offer
