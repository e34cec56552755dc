// The memory figure's measuring program: how far one job raises the
// process's peak memory above what it held just before, the same program
// set up alike (Qt's application on the offscreen platform, GDAL's
// drivers) for both jobs, so that only the job counts:
//   bench_import_peak read FILE
//       OGR reading every feature of FILE and putting each into the UTM
//       zone of the data's centre: GDAL's own work in any import of it;
//   bench_import_peak import SCENERY FILE [MAPPING]
//       the import of FILE into SCENERY, written.
// Prints two rises in KiB: of the memory allocated (every malloc of the
// process counted here, GDAL's, Qt's and ours alike, at its peak), and of
// the peak resident size (which also counts the pages of code the job
// runs; reset through clear_refs).
#include "geo/gdal_session.h"
#include "geo/geo_import.h"

#include <QFile>
#include <QGuiApplication>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

#include <malloc.h>

// Every allocation of the process counted: glibc's own functions do the
// work, these keep the bytes in use and their peak.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<std::int64_t> g_in_use{0};
std::atomic<std::int64_t> g_peak{0};

void* counted(void* p) {
    if (!p) return p;
    const std::int64_t now = g_in_use += static_cast<std::int64_t>(malloc_usable_size(p));
    for (std::int64_t peak = g_peak; now > peak && !g_peak.compare_exchange_weak(peak, now);) {}
    return p;
}

void uncounted(void* p) {
    if (p) g_in_use -= static_cast<std::int64_t>(malloc_usable_size(p));
}

}  // namespace

extern "C" {
void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) { return counted(__libc_calloc(count, size)); }
void* realloc(void* p, std::size_t size) {
    const std::int64_t before = p ? static_cast<std::int64_t>(malloc_usable_size(p)) : 0;
    void* q = __libc_realloc(p, size);
    if (q || size == 0) {
        g_in_use -= before;
        counted(q);
    }
    return q;
}
void free(void* p) {
    uncounted(p);
    __libc_free(p);
}
void* memalign(std::size_t alignment, std::size_t size) { return counted(__libc_memalign(alignment, size)); }
void* aligned_alloc(std::size_t alignment, std::size_t size) { return counted(__libc_memalign(alignment, size)); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    void* p = counted(__libc_memalign(alignment, size));
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
}

namespace {

// "VmRSS" or "VmHWM" of this process, in KiB.
long status_kib(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field) + 1).trimmed().split(' ').front().toLong();
    return -1;
}

bool read_every_feature(const char* path) {
    auto* ds =
        static_cast<GDALDataset*>(GDALOpenEx(path, GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr));
    if (!ds || ds->GetLayerCount() == 0) return false;
    OGREnvelope extent;
    if (ds->GetLayer(0)->GetExtent(&extent, TRUE) != OGRERR_NONE) return false;
    OGRSpatialReference utm;
    const double lon = (extent.MinX + extent.MaxX) / 2, lat = (extent.MinY + extent.MaxY) / 2;
    utm.importFromEPSG((lat >= 0 ? 32600 : 32700) + static_cast<int>(std::floor((lon + 180) / 6)) % 60 + 1);
    std::unique_ptr<OGRCoordinateTransformation> to_utm(
        OGRCreateCoordinateTransformation(ds->GetLayer(0)->GetSpatialRef(), &utm));
    long long features = 0;
    OGRLayer* layer = nullptr;
    while (OGRFeature* f = ds->GetNextFeature(&layer, nullptr, nullptr, nullptr)) {
        ++features;
        if (OGRGeometry* g = f->GetGeometryRef(); g && to_utm) g->transform(to_utm.get());
        OGRFeature::DestroyFeature(f);
    }
    GDALClose(ds);
    return features > 0;
}

bool import(const QString& scenery, const QString& data, const QString& mapping) {
    geo::ImportRequest request;
    request.scenery = scenery;
    request.data = {data};
    request.mapping_file = mapping;
    const geo::ImportRun run = geo::run_import(request);
    QString error;
    return run.result && geo::write_import(*run.result, &error);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_import_peak read FILE | import SCENERY FILE [MAPPING]\n");
        return 2;
    }
    geo::ensure_gdal();
    CPLPushErrorHandler(CPLQuietErrorHandler);
    const long before = status_kib("VmRSS:");
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (before < 0 || !reset.open(QIODevice::WriteOnly) || reset.write("5") != 1) return 1;
    reset.close();
    const std::int64_t allocated = g_in_use;
    g_peak = allocated;
    const bool done =
        args[1] == QLatin1String("read") ? read_every_feature(argv[2]) : import(args[2], args.value(3), args.value(4));
    if (!done) return 1;
    std::printf("%lld %ld\n", static_cast<long long>((g_peak - allocated) / 1024), status_kib("VmHWM:") - before);
    return 0;
}
