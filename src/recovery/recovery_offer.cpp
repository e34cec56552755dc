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
        detail = QStringLiteral("Restore brings them back into %1 as unsaved changes, one step that Undo takes back.").arg(shown);
    else if (QFileInfo::exists(source))
        detail = QStringLiteral("%1 was changed since, by another program: Restore shows the %2 as it was with the "
                                "changes, unsaved, for Save As… to write elsewhere.")
                     .arg(shown, thing);
    else
        detail = QStringLiteral("%1 is gone: Restore shows the %2 as it was with the changes, unsaved, for Save to "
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

}  // namespace recovery_offer
