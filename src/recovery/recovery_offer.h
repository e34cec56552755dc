#pragma once
// The questions that offer the unsaved work a program that died left: for
// one file, "obj.bmp has unsaved changes from 10:42 that were not saved.
// Restore them?", with Restore (the default), Discard and Later, and what
// the file's state means for a restore; for several at the start, one
// question, "12 files have unsaved work", whose Review… shows them as a
// list; and the one that offers a file another window holds (or that no
// lock can be had for) read-only. `Question`s for an `Asker`, no widgets.
#include "common/question.h"
#include "recovery/recovery_store.h"

#include <QFontMetrics>

#include <optional>
#include <vector>

namespace recovery_offer {

enum class Answer { restore, discard, later };

// Where restored work goes, decided from what the path it names holds now.
enum class RestoreKind {
    // The file holds what the work began on: the work comes back into it
    // as unsaved changes, and Save writes it.
    into_file,
    // The file is still a map (a tile file) but was changed since: the
    // work comes back on the copy the recovery file keeps, and Save asks
    // before it replaces the file.
    over_changed_file,
    // The file is gone, or is something else now (no ordinary file, or
    // one that does not read as its kind): the work comes back as a new
    // unsaved map (tile) that only Save As writes, to a path the user
    // chooses in a dialog.
    into_new,
};

struct RestorePlan {
    RestoreKind kind = RestoreKind::into_new;
    // The path Save may write the restored work to; none for into_new, so
    // that no view can write to the path a recovery file names unasked.
    std::optional<QString> path;
    // What the work is put back on: the copy the recovery file keeps.
    QByteArray base;
    // The recorded file's name, for captions and messages ("obj.bmp").
    QString name;
};

// The plan for `content`, read from `orphan`: its source's file verdict,
// whether it reads as its kind, and whether it holds what the work began on.
RestorePlan plan_restore(const recovery_store::Orphan& orphan, const RecoveryContent& content);

// `path` elided in the middle to at most `width` pixels of `metrics`,
// its file name kept whole while it fits.
QString elided_path(const QString& path, const QFontMetrics& metrics, int width);

// The question about `content` (read from `orphan`) restored as `plan`
// says; `thing` names what the file holds ("map", "tile"). The path is
// shown elided to `width` pixels of the application's font.
Question question(const QString& title, const recovery_store::Orphan& orphan, const RecoveryContent& content,
                  const RestorePlan& plan, const QString& thing, int width);
// What the button chosen means. Discard has removed the recovery file (and
// the one it carried on, if a kill left it: remove_carried()).
Answer answer(int chosen, const recovery_store::Orphan& orphan);
// What of the work the recorder did not keep, as the offer and the message
// after a restore say it: "The changes made after 10:42 were not kept (the
// disk holding … is full (No space left on device))."; empty when it kept
// every step.
QString not_kept_text(const RecoveryContent& content);

// The one question about several files' unsaved work at the start:
// "12 files have unsaved work", with Review… (the default) and Later.
Question gathered_question(const QString& title, const std::vector<recovery_store::Orphan>& orphans);
enum class GatheredAnswer { review, later };
GatheredAnswer gathered_answer(int chosen);

// One line of the Review… list: the file's name, its folder elided to
// `width` pixels, when the work was last kept, and what a restore does.
struct ReviewRow {
    QString file;     // the recovery file
    QString text;     // "obj.bmp — /home/ana/…/harbour — 10:42 — changed since"
    QString tooltip;  // the whole path
};
std::vector<ReviewRow> review_rows(const std::vector<recovery_store::Orphan>& orphans, const QFontMetrics& metrics,
                                   int width);

// One message for all the recovery files that are not offered, each with
// its reason, so that none hides another: "2 recovery files were not
// offered: a.recovery: … ; b.recovery: …". Empty when there are none.
QString refusals_text(const std::vector<recovery_store::Refusal>& refused);

// The lock of `path` for a window about to show it: `held` is the lock the
// window holds now. True with `lock` holding it (moved from `held` when it
// is the window's own file again), or with `read_only` set when another
// window or program holds it and the user chose Open Read-Only, or when no
// lock can be had and the user chose Open Read-Only (Edit Anyway: true,
// unlocked, not read-only). False when they cancelled; `refusal` then says
// so ("p003.def is open in another window"). `attempt` (when given) is
// what taking the lock came to: taken, or why none is held (held
// elsewhere, or none to be had here, with EditLock::Attempt::why).
bool lock_or_ask(Asker& asker, const QString& title, const QString& path, EditLock& held, EditLock& lock,
                 bool& read_only, QString* refusal, EditLock::Attempt* attempt = nullptr);

// What a window tells of the lock of the file `name` it shows (`read_only`
// there or not) after `attempt`: "obj.bmp is open in another window: this
// window shows it read-only.", "obj.bmp cannot be locked for editing: the
// folder … cannot be written (Permission denied). This window shows it
// read-only.", or edited without a lock; then what was found in the lock's
// place and replaced (`notice`, EditLock::notice()). Empty when the lock
// was taken and nothing was replaced.
QString lock_text(const QString& name, bool read_only, const EditLock::Attempt& attempt, const QString& notice);

}  // namespace recovery_offer
