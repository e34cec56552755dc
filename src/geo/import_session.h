#pragma once
// What the import dialog shows and does, without widgets: the data files
// and what each holds (layers with their feature counts, the extent), the
// bounds, the mapping as an editable table, and the import run in the
// background with its progress, stopped on request (then nothing is
// written), previewed, and applied only when asked.
#include "geo/geo_import.h"
#include "geo/geo_source.h"
#include "geo/mapping_table.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace geo {

struct FileSummary {
    QString path;
    QString kind;    // "vector", "land cover", "photo"
    QString driver;  // GDAL's name of the format
    std::vector<SourceLayer> layers;
    QSize raster_size;
    std::optional<LonLatBounds> extent;
    QString error;  // why it cannot be imported; empty when it can
};

class ImportSession : public QObject {
    Q_OBJECT
public:
    explicit ImportSession(const QString& scenery, QObject* parent = nullptr);
    // Stops a run and waits for it.
    ~ImportSession() override;

    const QString& scenery() const { return m_scenery; }
    const SceneryStock& stock() const { return m_stock; }
    // The scenery's georeference, when it has one.
    const std::optional<Georeference>& georef() const { return m_georef; }
    // Whether the scenery has maps yet (a side and cell size are only
    // chosen for new ones).
    bool has_maps() const { return m_has_maps; }

    const std::vector<FileSummary>& files() const { return m_files; }
    // The extent of all the files' data; none before any was read.
    std::optional<LonLatBounds> data_extent() const;
    // Reads what each file holds, in the background (files_changed when done).
    void add_files(const QStringList& paths);
    void remove_file(int index);

    std::optional<LonLatBounds> bounds;  // none: the data's extent, or the whole scenery
    std::optional<int> side;             // for new maps
    std::optional<double> cell_size;     // for new maps

    MappingTable& mapping() { return m_mapping; }

    // Runs the import into memory in the background: preview_ready, failed
    // or stopped follow.
    void preview();
    // Asks a run to stop; `stopped` follows once it did.
    void cancel();
    bool running() const { return m_thread != nullptr; }
    // Whether the run was asked to stop (read on the worker's thread too).
    bool cancelling() const { return m_cancel; }

    // The previewed result, until applied or made stale by a change.
    const ImportResult* result() const { return m_result.get(); }
    QImage preview_picture() const;
    // Applies the previewed result through apply_with; false with the reason.
    bool apply(QString* error);
    // How a result is applied: by default written to the files
    // (write_import); the editor applies it through its journals.
    std::function<bool(const ImportResult&, QString*)> apply_with;
    // Called as a run starts: an editor gives the maps it holds
    // (ImportRequest::texture_held, objects_held), which the run reads in
    // place of the files.
    std::function<void(ImportRequest&)> hold_maps;
    // Called on the worker's thread at each step of a run's progress.
    std::function<void()> progress_observer;

signals:
    void files_changed();
    void progress(const QString& stage, double done);
    void preview_ready();
    void failed(const QStringList& errors);
    void stopped();
    void running_changed(bool running);
    void applied();

private:
    void start(std::function<void()> job);
    void finished();
    void forget_result();
    bool report(const QString& stage, double done);

    QString m_scenery;
    SceneryStock m_stock;
    std::optional<Georeference> m_georef;
    bool m_has_maps = false;
    std::vector<FileSummary> m_files;
    MappingTable m_mapping;
    std::unique_ptr<ImportResult> m_result;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancel{false};
    int m_last_percent = -1;
};

// What a file holds, read once (with its features counted); stops when
// `progress` says so (the summary then has no counts).
FileSummary summarise(const QString& path, const ProgressFn& progress);

}  // namespace geo
