#include "document/map_document.h"

#include "common/file_save.h"
#include "recovery/map_replay.h"

#include <QFile>
#include <QFileInfo>

#include <cstring>

MapDocument::MapDocument(QString window, Beside beside, QObject* parent)
    : Document(RecoveryHeader::Kind::map, std::move(window), parent) {
    if (beside == Beside::marks) m_marks = std::make_unique<MarkLayers>(m_grid, m_journal);
    m_journal.on_changed = [this](const QRect& cells) {
        m_usage.update(m_grid, cells);
        emit cells_changed(cells);
    };
    m_journal.on_step = [this](const CellChange& change) { record_step(change); };
    // A recorder that had to stop starts again with the work as a whole.
    m_file.recovery().whole_cells = [this] { return work_so_far(); };
    m_file.recovery().whole_layers = [this] {
        if (!m_marks) return std::vector<CellDifference>{};
        m_layers_file = m_file.recovery().file();
        return m_marks->now();
    };
    connect(&m_journal.stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        // Back at the saved state, there is nothing to recover.
        if (clean) m_file.discard_recovery();
        emit modified_changed(!clean);
    });
}

MapDocument::~MapDocument() {
    // The undo stack tells of its last change as it goes: no one is left
    // to hear it.
    m_journal.stack().disconnect();
    m_journal.on_changed = nullptr;
    m_journal.on_step = nullptr;
    m_file.recovery().whole_cells = nullptr;
    m_file.recovery().whole_layers = nullptr;
}

DocumentFile::SaveCheck MapDocument::check_save() const {
    const DocumentFile::SaveCheck check = m_file.check_save();
    if (check == DocumentFile::SaveCheck::clear && m_marks && m_marks->changed_on_disk())
        return DocumentFile::SaveCheck::changed_on_disk;
    return check;
}

const CellUsage& MapDocument::usage() {
    m_journal.flush();  // writes not reported yet are counted too
    if (!m_usage.counted()) m_usage.recount(m_grid);
    return m_usage;
}

MapDocument::Loaded MapDocument::load(const QString& path, Asker& asker, const QString& title) {
    Loaded result;
    MapLoadResult read = load_map_file(path);
    if (!read.map) {
        result.error = read.error;
        return result;
    }
    std::optional<DocumentFile::Lock> lock = m_file.lock(path, asker, title, &result.refusal);
    if (!lock) return result;
    show(path, std::move(*read.map), std::move(*lock));
    result.ok = true;
    return result;
}

bool MapDocument::reload(QString* error) {
    MapLoadResult read = load_map_file(path());
    if (!read.map) {
        if (error) *error = read.error;
        return false;
    }
    m_reloading = true;
    take_map(std::move(*read.map), path());
    m_file.reopened(m_map.bytes);
    find_review();
    emit loaded(path());
    m_reloading = false;
    return true;
}

void MapDocument::take_map(MapFile map, const QString& path) {
    m_map = std::move(map);
    read_map(m_map, m_grid);
    m_journal.clear();
    if (m_marks) m_marks->load(path);
    m_usage.forget();  // counted when first asked for
}

void MapDocument::show(const QString& path, MapFile map, DocumentFile::Lock lock, bool from_file) {
    take_map(std::move(map), path);
    m_file.opened(path, std::move(lock), m_map.bytes);
    m_journal.set_read_only(m_file.read_only());
    find_review(from_file);
    emit loaded(m_file.path());
}

bool MapDocument::show_unnamed(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                               const QString& name, QString* error) {
    MapLoadResult base = parse_map_file(content.base, name);
    if (!base.map) {
        *error = base.error;
        return false;
    }
    take_map(std::move(*base.map), QString());  // no file, no marks beside it
    m_file.opened_unnamed(orphan.header.source, m_map.bytes);
    m_journal.set_read_only(false);
    find_review(false);  // no list lies beside no file
    emit loaded(QString());
    return true;
}

void MapDocument::find_review(bool beside_file) {
    // The views hear of the new review while the old one still lives.
    const std::unique_ptr<ConflictReview> before = std::move(m_review);
    QString error;
    if (beside_file && !empty() && !path().isEmpty()) m_review = review_for(path(), m_grid, m_journal, &error);
    emit review_changed();
    if (!error.isEmpty())
        emit review_failed(tr("The conflicts a merge left in %1 cannot be reviewed: %2.").arg(name(), error));
}

DocumentFile::Saved MapDocument::save_to(const QString& path, const SaveFileFactory& make_file) {
    const QByteArray bytes = map_bytes_with_grid(m_map, m_grid);
    DocumentFile::Saved result = m_file.save(path, [&](const QString& target) {
        DocumentFile::Written written;
        // The marks first: a map whose marks could not be written is not
        // saved either, and the save can be tried again whole.
        written.ok = (!m_marks || m_marks->save(target, &written.error)) &&
                     save_file(target, bytes, &written.error, make_file, &written.ownership);
        written.bytes = bytes;
        return written;
    });
    if (!result.ok) return result;
    // The held file is now the written one: same headers, the grid's pixels.
    m_map.bytes = bytes;
    if (m_marks) m_marks->started_anew();
    m_journal.mark_saved();
    emit saved(m_file.path());
    // The conflicts still open go beside the file written, or the list goes.
    QString error;
    if (m_review && !m_review->save_sidecar(m_file.path(), &error))
        emit review_failed(tr("The conflicts still open in %1 were not written beside it: %2.").arg(name(), error));
    return result;
}

bool MapDocument::keep_mine() {
    if (empty() || !m_file.keep_mine(kMaxMapFileBytes)) return false;
    if (m_marks) m_marks->keep_mine();
    return true;
}

void MapDocument::give_up_file() {
    if (!empty()) m_file.give_up();
}

CellDifference MapDocument::work_so_far() const {
    CellGrid base;
    read_map(m_map, base);
    return difference_of(base.cells, m_grid.cells);
}

void MapDocument::unload() {
    if (empty()) return;
    m_file.let_go();
    m_map = MapFile{};
    m_grid.clear();
    m_journal.clear();
    if (m_marks) m_marks->clear();
    m_usage.forget();
    find_review(false);
    emit unloaded();
}

void MapDocument::record_step(const CellChange& change) {
    RecoveryRecorder& recorder = m_file.recovery();
    if (!recorder.recording()) return;
    // The first step of the layers beside the map in a recovery file comes
    // after what they held as the work began: their steps go on from it. A
    // step that cannot be kept stops the recorder, which the views are
    // told of; it starts again with the whole work.
    if (change.layer != 0 && !recorder.stopped() && (recorder.file().isEmpty() || recorder.file() != m_layers_file)) {
        for (const CellDifference& layer : m_marks->at_start())
            if (!recorder.record_cells(layer.change())) {
                m_file.step_recorded();
                return;
            }
        m_layers_file = recorder.file();
    }
    if (recorder.record_cells(change) && recorder.needs_compacting()) {
        // Written anew, the file holds the layers whole.
        recorder.compact_cells(work_so_far().change(), m_marks ? m_marks->now() : std::vector<CellDifference>{});
        if (m_marks) m_layers_file = recorder.file();
    }
    m_file.step_recorded();
}

MapDocument::Restored MapDocument::restore(const recovery_store::Orphan& orphan, const RecoveryContent& content,
                                           const recovery_offer::RestorePlan& plan, Asker& asker,
                                           const QString& title) {
    using recovery_offer::RestoreKind;
    Restored result;
    result.kind = plan.kind;
    if (plan.kind == RestoreKind::into_new || !plan.path) {
        result.kind = RestoreKind::into_new;
        if (!show_unnamed(orphan, content, plan.name, &result.error)) return result;
    } else {
        const QString source = *plan.path;
        result.kind = recovery_store::source_unchanged(orphan.header, &content.base) ? RestoreKind::into_file
                                                                                     : RestoreKind::over_changed_file;
        if (result.kind == RestoreKind::into_file) {
            // The file as the work began: read unless the document shows it.
            const bool shown = !empty() && QFileInfo(source).absoluteFilePath() == path() && !unsaved() && !read_only();
            if (!shown) {
                result.load = load(source, asker, title);
                if (!result.load.ok) return result;
            }
            if (read_only()) return result;  // another window holds it now
        } else {
            // The map as it was when the work began, from the recovery file.
            MapLoadResult base = parse_map_file(content.base, QFileInfo(source).fileName());
            if (!base.map) {
                result.error = base.error;
                return result;
            }
            std::optional<DocumentFile::Lock> lock = m_file.lock(source, asker, title, &result.load.refusal);
            if (!lock || lock->read_only) return result;
            // The file on disk is not what the work began from: Save asks
            // before replacing it, and a file that is gone is written again.
            show(source, std::move(*base.map), std::move(*lock), false);
        }
    }

    std::vector<std::uint8_t> cells = m_grid.cells;
    result.replayed = replay_cells(content, cells);
    result.lost = content.lost + static_cast<int>(content.records.size()) - result.replayed;
    // Work on the marks or zones alone is work too.
    const bool differs =
        cells != m_grid.cells ||
        (m_marks && (holds_layer(content, MarkLayers::marks_layer) || holds_layer(content, MarkLayers::zones_layer)));
    // This document's recovery file carries the work on: the old one goes
    // once the new one, naming it, is on the disk. Work that changes
    // nothing in a file that holds it all has nothing to carry on.
    if (differs || result.kind != RestoreKind::into_file)
        m_file.recovery().carry_on_from(orphan.file);
    else
        QFile::remove(orphan.file);
    if (differs) write_difference(QStringLiteral("Restore"), cells, &content);
    recovery_store::remove_carried(orphan);
    if (result.kind != RestoreKind::into_file) m_journal.mark_never_saved();
    result.ok = true;
    return result;
}

void MapDocument::write_difference(const QString& name, const std::vector<std::uint8_t>& cells,
                                   const RecoveryContent* content) {
    constexpr int kSize = CellGrid::kSize;
    const int columns = m_grid.editable_columns();
    m_journal.begin(name);
    for (int r = 0; r < m_grid.editable_rows(); ++r) {
        const std::size_t at = static_cast<std::size_t>(r) * kSize;
        if (std::memcmp(cells.data() + at, m_grid.cells.data() + at, static_cast<std::size_t>(columns)) != 0)
            m_journal.write_values(r, 0, cells.data() + at, columns);
    }
    if (m_marks && content) m_marks->restore(*content);
    m_journal.end();
}
