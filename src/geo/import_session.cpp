/*
 * Reads data files and runs the import on a worker thread, one job at a time, with m_thread both
 * the handle and the busy mark. add_files and preview drop the old result and give start a job;
 * report carries progress out of the job and the request to stop into it. A job posts its outcome
 * back as a queued call, so files, result and mapping table change on the session's own thread.
 * That call is queued before the thread's finished signal, so running() is still true when
 * preview_ready, failed or stopped is emitted.
 */
#include "geo/import_session.h"

#include "geo/georeference_files.h"
#include "geo/import_preview.h"

#include <QFileInfo>
#include <QThread>

namespace geo {

FileSummary summarise(const QString& path, const ProgressFn& progress) {
    FileSummary s;
    s.path = path;
    std::unique_ptr<GeoSource> source = GeoSource::open(path, &s.error);
    if (!source) return s;
    s.kind = source_kind_name(source->kind());
    s.driver = source->driver();
    if (source->kind() == SourceKind::vector) {
        if (!source->count_features(progress)) return s;
        s.layers = source->layers();
    } else {
        s.raster_size = source->raster_size();
    }
    s.extent = source->extent(&s.error);
    return s;
}

// m_mapping keeps a reference to m_stock, so m_stock must stay declared before it in the class.
ImportSession::ImportSession(const QString& scenery, QObject* parent)
    : QObject(parent), m_scenery(scenery), m_stock(read_scenery_stock(scenery)), m_mapping(m_stock) {
    m_georef = read_scenery_georeference(scenery).georef;
    m_has_maps = !scenery_maps(scenery).isEmpty();
    m_mapping.set_mapping(default_mapping(m_stock));
    connect(&m_mapping, &MappingTable::edited, this, &ImportSession::forget_result);
    apply_with = [](const ImportResult& result, QString* error) { return write_import(result, error); };
}

ImportSession::~ImportSession() {
    if (!m_thread) return;
    // Raised before the wait, so that the job ends at its next progress step rather than running
    // to its end. The job uses this object, which therefore has to outlive it.
    m_cancel = true;
    m_thread->wait();
    delete m_thread;
}

void ImportSession::start(std::function<void()> job) {
    // Both are reset before the thread exists, since the worker reads them from its first step.
    m_cancel = false;
    m_last_percent = -1;
    m_thread = QThread::create(std::move(job));
    connect(m_thread, &QThread::finished, this, &ImportSession::finished);
    m_thread->start();
    emit running_changed(true);
}

void ImportSession::finished() {
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    emit running_changed(false);
}

bool ImportSession::report(const QString& stage, double done) {
    if (progress_observer) progress_observer();
    // Whole percents limit the queued signals: 0.421 and 0.428 both give 42, so the second posts
    // nothing.
    const int percent = static_cast<int>(done * 100);
    if (percent != m_last_percent) {
        m_last_percent = percent;
        QMetaObject::invokeMethod(
            this, [this, stage, done] { emit progress(stage, done); }, Qt::QueuedConnection);
    }
    return !m_cancel;
}

void ImportSession::add_files(const QStringList& paths) {
    if (m_thread) return;
    forget_result();
    start([this, paths] {
        std::vector<FileSummary> read;
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const QString stage = tr("Reading %1").arg(QFileInfo(paths[i]).fileName());
            // Each file is an equal share of the whole: the second of four, half read, reports (1
            // + 0.5) / 4 = 0.375.
            read.push_back(summarise(paths[i], [&](double done) { return report(stage, (i + done) / paths.size()); }));
            if (m_cancel) break;
        }
        // Settles the outcome on the worker: a cancel after this line no longer drops the files.
        // When stopped, even the summaries already complete are discarded.
        const bool stopped = m_cancel;
        QMetaObject::invokeMethod(
            this,
            [this, read = std::move(read), stopped]() mutable {
                if (stopped) {
                    emit this->stopped();
                    return;
                }
                for (FileSummary& s : read) m_files.push_back(std::move(s));
                emit files_changed();
            },
            Qt::QueuedConnection);
    });
}

std::optional<LonLatBounds> ImportSession::data_extent() const {
    std::optional<LonLatBounds> extent;
    for (const FileSummary& f : m_files)
        if (f.extent) extend(extent, *f.extent);
    return extent;
}

void ImportSession::remove_file(int index) {
    if (m_thread || index < 0 || index >= static_cast<int>(m_files.size())) return;
    m_files.erase(m_files.begin() + index);
    forget_result();
    emit files_changed();
}

void ImportSession::preview() {
    if (m_thread) return;
    forget_result();
    ImportRequest request;
    request.scenery = m_scenery;
    for (const FileSummary& f : m_files) request.data << f.path;
    request.bounds = bounds;
    // Maps that exist keep their own side and cell size, so values left in these fields are not
    // passed on.
    request.side = m_has_maps ? std::nullopt : side;
    request.cell_size = m_has_maps ? std::nullopt : cell_size;
    request.mapping = m_mapping.mapping();
    if (hold_maps) hold_maps(request);
    // The job works on its own copy of the request, so changes made to the session meanwhile do
    // not reach it.
    start([this, request] {
        ImportRun run = run_import(request, [this](const QString& stage, double done) { return report(stage, done); });
        // Shared, so that the queued lambda can be copied without copying the run.
        auto shared = std::make_shared<ImportRun>(std::move(run));
        QMetaObject::invokeMethod(
            this,
            [this, shared] {
                if (shared->stopped) {
                    emit stopped();
                } else if (!shared->result) {
                    emit failed(shared->errors);
                } else {
                    m_result = std::move(shared->result);
                    m_mapping.set_cell_counts(m_result->class_cells);
                    emit preview_ready();
                }
            },
            Qt::QueuedConnection);
    });
}

void ImportSession::cancel() { m_cancel = true; }

// Clears the counts with the result, as both describe the same preview.
void ImportSession::forget_result() {
    m_result.reset();
    m_mapping.set_cell_counts({});
}

QImage ImportSession::preview_picture() const { return m_result ? import_preview(*m_result) : QImage(); }

bool ImportSession::apply(QString* error) {
    if (!m_result) {
        *error = tr("Nothing to apply: preview the import first");
        return false;
    }
    // On failure the result is kept, so apply can be tried again without another preview.
    if (!apply_with(*m_result, error)) return false;
    m_result.reset();
    // The import may have written the first maps or a georeference, so both are read again;
    // has_maps then decides what the next preview passes on.
    m_georef = read_scenery_georeference(m_scenery).georef;
    m_has_maps = !scenery_maps(m_scenery).isEmpty();
    emit applied();
    return true;
}

}  // namespace geo
