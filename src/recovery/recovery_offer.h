#pragma once
// The question that offers the unsaved work a program that died left for a
// file: "obj.bmp has unsaved changes from 10:42 that were not saved.
// Restore them?", with Restore (the default), Discard and Later, and what
// the file's state means for a restore (it changed since, or is gone).
#include "common/question.h"
#include "recovery/recovery_store.h"

namespace recovery_offer {

enum class Answer { restore, discard, later };

// The question about `content` (read from `orphan`), whose source is
// `unchanged` or not; `thing` names what the file holds ("map", "tile").
Question question(const QString& title, const recovery_store::Orphan& orphan, const RecoveryContent& content,
                  bool unchanged, const QString& thing);
// What the button chosen means. Discard has removed the recovery file.
Answer answer(int chosen, const recovery_store::Orphan& orphan);

// The lock of `path` for a window about to show it: `held` is the lock the
// window holds now. True with `lock` holding it (moved from `held` when it
// is the window's own file again), or with `read_only` set when another
// window or program holds it and the user chose Open Read-Only. False when
// they cancelled; `refusal` then says so ("p003.def is open in another
// window").
bool lock_or_ask(Asker& asker, const QString& title, const QString& path, EditLock& held, EditLock& lock,
                 bool& read_only, QString* refusal);

}  // namespace recovery_offer
