/*
 * Turns leftover unsaved work and file locks into questions, list rows and messages, and turns the
 * index of the button chosen back into a decision. For one file, plan_restore() first settles
 * where the work can go, question() words that plan, and answer() reads the reply and, for a
 * discard, deletes the files. Several files go through one gathered question and then the rows of
 * a list. Only lock_or_ask() puts its question itself, through the Asker; the others hand a
 * Question to the caller. Button order and the index tests must therefore be changed together.
 */
#include "recovery/recovery_offer.h"

#include "common/file_verdict.h"
#include "recovery/recovery_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

namespace recovery_offer {

namespace {

// The name and the folder of a path, from its text alone: a path a
// recovery file gives may be one no system call takes.
QString file_name(const QString& path) {
    // Index -1 is the part after the last slash: "/home/ana/obj.bmp" gives "obj.bmp". A path that
    // ends in a slash gives an empty part, so the whole path is used and a message still has
    // something to name.
    const QString name = path.section(QLatin1Char('/'), -1);
    return name.isEmpty() ? path : name;
}
// Drops the last part and its slash: "/home/ana/obj.bmp" gives "/home/ana". A path without a slash
// gives an empty string.
QString folder_of(const QString& path) { return path.section(QLatin1Char('/'), 0, -2); }

// When the work was last kept, as the offer says it: the time its last
// record gives, else the recovery file's own, when either is sane.
QString kept_at(const recovery_store::Orphan& orphan, const RecoveryContent* content) {
    // `content` is null when the caller has only the orphan, as review_rows() does. The result can
    // be empty, so callers must word their text for a missing time.
    if (content && recovery_store::sane_time(content->last_change()))
        return recovery_store::time_text(content->last_change());
    return recovery_store::time_text(orphan.written);
}

// Used for into_new plans only. The last return is for a source that is still a file but failed
// source_reads_as_kind() in plan_restore().
QString what_it_holds_now(const recovery_store::Orphan& orphan, const QString& shown, const QString& thing) {
    if (orphan.source_now == recovery_store::SourceNow::gone) return RecoveryText::tr("%1 is gone").arg(shown);
    if (orphan.source_now == recovery_store::SourceNow::other)
        return RecoveryText::tr("%1 is no file now (%2)").arg(shown, file_verdict(orphan.header.source).reason);
    return RecoveryText::tr("%1 does not read as a %2 now").arg(shown, thing);
}

QString restore_detail(const recovery_store::Orphan& orphan, const RestorePlan& plan, const QString& shown,
                       const QString& thing) {
    // No default case, so that a compiler can warn when a RestoreKind is added. into_new leaves
    // the switch for the return below it.
    switch (plan.kind) {
        case RestoreKind::into_file:
            return RecoveryText::tr(
                       "Restore brings them back into %1 as unsaved changes, one step that Undo takes back.")
                .arg(shown);
        case RestoreKind::over_changed_file:
            return RecoveryText::tr(
                       "%1 was changed since, by another program: Restore shows the %2 as it was with the changes, "
                       "unsaved, for Save As… to write elsewhere.")
                .arg(shown, thing);
        case RestoreKind::into_new:
            break;
    }
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a "%2" inside the path would itself be filled in.
    return RecoveryText::tr(
               "%1: Restore shows the %2 as it was with the changes, as a new unsaved %2 that only Save As… "
               "writes, where you choose.")
        .arg(what_it_holds_now(orphan, shown, thing), thing);
}

}  // namespace

RestorePlan plan_restore(const recovery_store::Orphan& orphan, const RecoveryContent& content) {
    // The plan starts as into_new without a path and is raised only by the checks below, so an
    // early return leaves Save no path to write to.
    RestorePlan plan;
    plan.base = content.base;
    plan.name = file_name(orphan.header.source);
    if (orphan.source_now != recovery_store::SourceNow::file || !recovery_store::source_reads_as_kind(orphan.header))
        return plan;  // into_new, with no path to write to
    plan.path = orphan.header.source;
    // Reached only for a file that still reads as its kind. The kept base is handed over for the
    // comparison; a match means the changes can go back into the file itself, anything else keeps
    // them on the old copy.
    plan.kind = recovery_store::source_unchanged(orphan.header, &content.base) ? RestoreKind::into_file
                                                                               : RestoreKind::over_changed_file;
    return plan;
}

QString elided_path(const QString& path, const QFontMetrics& metrics, int width) {
    QString shown = QDir::toNativeSeparators(path);
    if (metrics.horizontalAdvance(shown) <= width) return shown;
    // The folder part keeps its trailing separator, so the name can be appended directly. With a
    // width of 300, a name of 80 pixels stays whole and the folder is elided to 220; a name of 200
    // or more reaches the two-thirds limit, and the path is elided as one string.
    const qsizetype cut = shown.lastIndexOf(QDir::separator());
    const QString name = shown.mid(cut + 1);
    const int name_width = metrics.horizontalAdvance(name);
    // Too long a name alone: it is elided itself.
    if (cut < 0 || name_width >= width * 2 / 3) return metrics.elidedText(shown, Qt::ElideMiddle, width);
    return metrics.elidedText(shown.left(cut + 1), Qt::ElideMiddle, width - name_width) + name;
}

Question question(const QString& title, const recovery_store::Orphan& orphan, const RecoveryContent& content,
                  const RestorePlan& plan, const QString& thing, int width) {
    const QFontMetrics metrics(QGuiApplication::font());
    const QString source = orphan.header.source;
    const QString shown = elided_path(source, metrics, width);
    const QString name = metrics.elidedText(file_name(source), Qt::ElideMiddle, width);
    QString detail = restore_detail(orphan, plan, shown, thing);
    // Both notes can appear together: a cut-off last record and a recorder that stopped are
    // separate losses.
    if (content.lost > 0) detail += QLatin1Char(' ') + RecoveryText::tr("The last change was cut short and is lost.");
    if (content.stopped) detail += QLatin1Char(' ') + not_kept_text(content);
    const QString when = kept_at(orphan, &content);
    const QString text =
        when.isEmpty()
            ? RecoveryText::tr("%1 has unsaved changes that were not saved. Restore them?").arg(name)
            : RecoveryText::tr("%1 has unsaved changes from %2 that were not saved. Restore them?").arg(name, when);
    // answer() depends on this order: 0 restores, 1 discards, 2 is later. The final 0 makes
    // Restore the default.
    return Question{
        title, text, detail, {RecoveryText::tr("Restore"), RecoveryText::tr("Discard"), RecoveryText::tr("Later")}, 0};
}

Answer answer(int chosen, const recovery_store::Orphan& orphan) {
    if (chosen == 0) return Answer::restore;
    // The carried-on file has to go too: it is held back only while this one exists, so it would
    // be offered next if it stayed.
    if (chosen == 1) {
        QFile::remove(orphan.file);
        recovery_store::remove_carried(orphan);
        return Answer::discard;
    }
    // Every other index ends here with both files untouched, so an unexpected value loses no work.
    return Answer::later;
}

QString not_kept_text(const RecoveryContent& content) {
    if (!content.stopped) return {};
    const QString when = recovery_store::time_text(content.stopped->made);
    return when.isEmpty()
               ? RecoveryText::tr("Later changes were not kept (%1).").arg(content.stopped->reason)
               : RecoveryText::tr("The changes made after %1 were not kept (%2).").arg(when, content.stopped->reason);
}

Question gathered_question(const QString& title, const std::vector<recovery_store::Orphan>& orphans) {
    const int n = static_cast<int>(orphans.size());
    // The count passed to tr() fills %n and picks the plural form in a translation.
    return Question{
        title,
        RecoveryText::tr("%n files have unsaved work", nullptr, n),
        RecoveryText::tr("Groundloom ended before this work was saved. Review… lists it, to restore or discard "
                         "each file; Later keeps it for the next start."),
        {RecoveryText::tr("Review…"), RecoveryText::tr("Later")},
        0};
}

GatheredAnswer gathered_answer(int chosen) { return chosen == 0 ? GatheredAnswer::review : GatheredAnswer::later; }

std::vector<ReviewRow> review_rows(const std::vector<recovery_store::Orphan>& orphans, const QFontMetrics& metrics,
                                   int width) {
    std::vector<ReviewRow> rows;
    const QString dash = QStringLiteral(" — ");
    for (const recovery_store::Orphan& o : orphans) {
        const QString source = o.header.source;
        const QString thing =
            o.header.kind == RecoveryHeader::Kind::map ? RecoveryText::tr("map") : RecoveryText::tr("tile");
        // The name gets at most a third of the width, which leaves space for the time and the
        // state.
        QString text = metrics.elidedText(file_name(source), Qt::ElideMiddle, width / 3);
        const QString folder = folder_of(source);
        const QString when = kept_at(o, nullptr);
        QString state;
        // A source that is still a file gets no state text.
        if (o.source_now == recovery_store::SourceNow::gone)
            state = RecoveryText::tr("the file is gone: restored as a new %1").arg(thing);
        else if (o.source_now == recovery_store::SourceNow::other)
            state = RecoveryText::tr("no file now: restored as a new %1").arg(thing);
        // Each part brings its own leading dash, so a missing time or state leaves no stray one.
        const QString tail = (when.isEmpty() ? QString() : dash + when) + (state.isEmpty() ? QString() : dash + state);
        // The folder where there is room for it, the whole line within the width.
        const int room = width - metrics.horizontalAdvance(text + dash + tail);
        // For a width of 600 with name, dash and tail taking 250, the folder is elided to 350. At
        // eight average characters or less it is left out, as too little of it would show.
        if (room > metrics.averageCharWidth() * 8) text += dash + elided_path(folder, metrics, room);
        text = metrics.elidedText(text + tail, Qt::ElideRight, width);
        rows.push_back({o.file, text, QDir::toNativeSeparators(source)});
    }
    return rows;
}

QString refusals_text(const std::vector<recovery_store::Refusal>& refused) {
    if (refused.empty()) return {};
    QStringList parts;
    for (const recovery_store::Refusal& r : refused) parts << file_name(r.file) + QStringLiteral(": ") + r.reason;
    const QString head =
        RecoveryText::tr("%n recovery files were not offered", nullptr, static_cast<int>(refused.size()));
    return head + QStringLiteral(": ") + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

bool lock_or_ask(Asker& asker, const QString& title, const QString& path, EditLock& held, EditLock& lock,
                 bool& read_only, QString* refusal, EditLock::Attempt* attempt_made) {
    read_only = false;
    if (attempt_made) *attempt_made = {};
    // Matched by key_of() rather than by path text. The lock is moved, not released and taken
    // again, so no other window can get in between; `held` must not be relied on afterwards.
    if (!held.path().isEmpty() && recovery_store::key_of(path) == recovery_store::key_of(held.path())) {
        lock = std::move(held);  // the window's own file again
        return true;
    }
    const EditLock::Attempt attempt = lock.try_take(path);
    if (attempt_made) *attempt_made = attempt;
    if (attempt.taken()) return true;
    const QString name = file_name(path);
    const bool held_elsewhere = attempt.outcome == EditLock::Attempt::Outcome::held;
    const QString text = held_elsewhere
                             ? RecoveryText::tr("%1 is open in %2").arg(name, attempt.why)
                             : RecoveryText::tr("%1 cannot be locked for editing: %2").arg(name, attempt.why);
    Question q{title, text + QLatin1Char('.'), QString(), {}, 0};
    if (held_elsewhere) {
        q.detail = RecoveryText::tr(
            "Only one window edits a file at a time. Open it read-only, to look at it or to write a copy "
            "with Save As…?");
        q.buttons = {RecoveryText::tr("Open Read-Only"), RecoveryText::tr("Cancel")};
        // Cancel is the default here, while the branch below keeps 0, Open Read-Only.
        q.default_button = 1;
    } else {
        q.detail = RecoveryText::tr(
            "Another window or program could then edit it at the same time, unseen. Open it read-only, "
            "to look at it or to write a copy with Save As…, or edit it anyway?");
        q.buttons = {RecoveryText::tr("Open Read-Only"), RecoveryText::tr("Edit Anyway"), RecoveryText::tr("Cancel")};
    }
    const int chosen = asker.ask(q);
    if (chosen == 0) {
        read_only = true;
        return true;
    }
    // Index 1 is Cancel when another window holds the file and Edit Anyway when no lock can be
    // had, hence the first test.
    if (!held_elsewhere && chosen == 1) return true;  // unlocked, by the user's choice
    if (refusal) *refusal = text;
    return false;
}

QString lock_text(const QString& name, bool read_only, const EditLock::Attempt& attempt, const QString& notice) {
    using Outcome = EditLock::Attempt::Outcome;
    QString text;
    // A read-only window gets this sentence even when the attempt says taken, with general words
    // if no holder is named.
    if (attempt.outcome == Outcome::held || (read_only && attempt.taken()))
        text = RecoveryText::tr("%1 is open in %2: this window shows it read-only.")
                   .arg(name, attempt.why.isEmpty() ? RecoveryText::tr("another window or program") : attempt.why);
    else if (attempt.outcome == Outcome::unavailable && read_only)
        text = RecoveryText::tr("%1 cannot be locked for editing: %2. This window shows it read-only.")
                   .arg(name, attempt.why);
    else if (attempt.outcome == Outcome::unavailable)
        text = RecoveryText::tr(
                   "%1 is edited without a lock (%2): another window or program could change it at the same time.")
                   .arg(name, attempt.why);
    // For a lock taken for editing, `text` is still empty, so the notice stands alone without a
    // leading space.
    if (!notice.isEmpty()) text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + notice;
    return text;
}

}  // namespace recovery_offer
