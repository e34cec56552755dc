#include "document/tile_document.h"

#include "recovery/recovery_file.h"
#include "tile/tile_file.h"

#include <QFileInfo>

TileDocument::TileDocument(QObject* parent)
    : Document(RecoveryHeader::Kind::tile, QStringLiteral("tile_edit"), parent) {
    connect(&m_model.history(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        // Back at the saved state, there is nothing to recover.
        if (clean) m_file.discard_recovery();
        emit modified_changed(!clean);
    });
    // Each step (a keystroke merged into its field's step too) is kept.
    connect(&m_model.history(), &QUndoStack::indexChanged, this, &TileDocument::record_step);
}

TileDocument::~TileDocument() {
    // The history tells of its last change as it goes: no one is left to
    // hear it.
    m_model.history().disconnect(this);
}

TileDocument::Opened TileDocument::open(const QString& path, Asker& asker, const QString& title) {
    Opened result;
    std::optional<DocumentFile::Lock> lock = m_file.lock(path, asker, title, &result.refusal);
    if (!lock) return result;
    if (const auto error = m_model.read_file(path, &result.changes)) {
        result.error = *error;
        // The document keeps its file, and the lock of it.
        m_file.put_back(std::move(*lock));
        return result;
    }
    m_file.opened(m_model.current_path(), std::move(*lock), m_model.file_bytes());
    result.ok = true;
    emit opened(m_model.current_path());
    return result;
}

DocumentFile::Saved TileDocument::save_to(const QString& path, TileEditModel::Changes* changes) {
    DocumentFile::Saved result = m_file.save(path, [&](const QString& target) {
        DocumentFile::Written written;
        if (const auto reason = m_model.save_file(target, changes, &written.ownership)) {
            written.error = *reason;
            return written;
        }
        written.ok = true;
        written.bytes = m_model.file_bytes();
        return written;
    });
    if (result.ok) emit saved(m_model.current_path());
    return result;
}

void TileDocument::record_step() {
    RecoveryRecorder& recorder = m_file.recovery();
    if (!m_model.unsaved() || !recorder.recording()) return;
    // A definition that cannot be kept stops the recorder (the views are
    // told); the next one starts it again.
    recorder.record_definition(tile_file_bytes(m_model.definition()));
    m_file.step_recorded();
}

std::optional<TileDefinition> TileDocument::newest_definition(const RecoveryContent& content, const QString& name) {
    for (auto r = content.records.rbegin(); r != content.records.rend(); ++r) {
        TileDefinition def;
        if (r->kind == RecoveryRecord::Kind::definition && !parse_tile_bytes(r->definition, name, def)) return def;
    }
    return std::nullopt;
}

TileDocument::Restored TileDocument::restore(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                                             const recovery_offer::RestorePlan& plan, Asker& asker,
                                             const QString& title) {
    using recovery_offer::RestoreKind;
    Restored result;
    const std::optional<TileDefinition> restored = newest_definition(content, plan.name);
    if (!restored) {
        result.error = tr("no definition of it reads");
        return result;
    }
    if (plan.kind == RestoreKind::into_new || !plan.path) {
        // The tile as the work began, with no file to write it to.
        result.kind = RestoreKind::into_new;
        TileEditModel::Changes read = TileEditModel::None;
        if (const auto error = m_model.read_bytes(QString(), content.base, &read)) {
            result.error = *error;
            return result;
        }
        m_file.opened_unnamed(orphan.header.source, content.base);
        result.changes |= read;
        emit opened(QString());
    } else {
        const QString source = *plan.path;
        result.kind = recovery_store::source_unchanged(orphan.header, &content.base) ? RestoreKind::into_file
                                                                                     : RestoreKind::over_changed_file;
        if (result.kind == RestoreKind::into_file) {
            if (QFileInfo(path()) != QFileInfo(source) || unsaved() || read_only()) {
                result.open = open(source, asker, title);
                if (!result.open.ok || read_only()) return result;
                result.changes |= result.open.changes;
            }
        } else {
            // The tile as the work began, from the recovery file.
            std::optional<DocumentFile::Lock> lock = m_file.lock(source, asker, title, &result.open.refusal);
            if (!lock || lock->read_only) return result;
            TileEditModel::Changes read = TileEditModel::None;
            if (const auto error = m_model.read_bytes(source, content.base, &read)) {
                result.error = *error;
                m_file.put_back(std::move(*lock));
                return result;
            }
            // The file on disk is not what the work began from: Save asks.
            m_file.opened(m_model.current_path(), std::move(*lock), content.base);
            result.changes |= read;
            emit opened(m_model.current_path());
        }
    }
    // The restore's step starts this document's own recovery file, which
    // takes the old one's place once it is on the disk.
    m_file.recovery().carry_on_from(orphan.file);
    result.changes |= m_model.restore_definition(*restored);
    recovery_store::remove_carried(orphan);
    if (result.kind != RestoreKind::into_file) m_model.history().resetClean();
    result.ok = true;
    return result;
}
