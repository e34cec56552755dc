#pragma once
// The question that offers the unsaved work a program that died left for a
// file: "obj.bmp has unsaved changes from 10:42 that were not saved.
// Restore them?", with Restore (the default), Discard and Later, and what
// the file's state means for a restore (it changed since, or is gone).
#include "recovery/recovery_store.h"
#include "ui/dialogs.h"

namespace recovery_offer {

enum class Answer { restore, discard, later };

// The question about `content` (read from `orphan`), whose source is
// `unchanged` or not; `thing` names what the file holds ("map", "tile").
Question question(const QString& title, const recovery_store::Orphan& orphan, const RecoveryContent& content,
                  bool unchanged, const QString& thing);
// What the button chosen means. Discard has removed the recovery file.
Answer answer(int chosen, const recovery_store::Orphan& orphan);

}  // namespace recovery_offer
