/*
 * Warps a raster onto the scenery's cells with GDAL, into a dataset in memory that has one pixel a
 * cell, and translates the pixels afterwards. Land cover goes through the mapping's table into a
 * grid of ranks, one band of rows after another. A photo is warped for one window at a time, and
 * its colours become indices of swatches that at() hands out. Both share window_transform(), which
 * places the window, and warp(), which runs GDAL.
 */
#include "geo/raster_reader.h"

#include "geo/gdal_session.h"
#include "geo/geo_text.h"
#include "geo/memory_raster.h"

#include <cpl_string.h>
#include <gdal_priv.h>
#include <gdal_utils.h>

#include <climits>
#include <map>

namespace geo {

namespace {

// INT_MIN fits a double exactly, so the value given to GDAL here compares equal to the integer
// tested after reading back.
constexpr double kNoValue = INT_MIN;

// GDAL's warp of `source` onto `dst` with `resampling`.
bool warp(GeoSource& source, GDALDataset& dst, const char* resampling, bool alpha, const ProgressFn& progress,
          QString* error) {
    // The arguments are those of the gdalwarp program. As `dst` exists already, GDALWarp() takes
    // size, transform and coordinate system from it and returns the same handle, which is why
    // `out` is not closed here.
    CPLStringList argv;
    argv.AddString("-r");
    argv.AddString(resampling);
    if (alpha) argv.AddString("-dstalpha");
    argv.AddString("-q");
    GDALWarpAppOptions* options = GDALWarpAppOptionsNew(argv.List(), nullptr);
    // GDAL keeps a plain pointer to the progress function, so the copy has to live until
    // GDALWarp() has returned.
    ProgressFn copy = progress;
    if (progress) GDALWarpAppOptionsSetProgress(options, gdal_progress, &copy);
    GdalErrors errors;
    GDALDatasetH src = GDALDataset::ToHandle(&source.dataset());
    int usage_error = FALSE;
    GDALDatasetH out = GDALWarp(nullptr, GDALDataset::ToHandle(&dst), 1, &src, options, &usage_error);
    GDALWarpAppOptionsFree(options);
    if (!out)
        *error = GeoText::tr("%1: GDAL could not warp it onto the scenery (%2)").arg(source.name(), errors.last());
    return out != nullptr;
}

// Fills GDAL's six coefficients for the upper left corner of the window. Rows count southwards,
// hence the negative cell height: with north at 5000 and cells of 50, a window from row 10 starts
// at 4500 and goes down from there.
void window_transform(const GeoFrame& frame, QRect window, double out[6]) {
    const Georeference& g = frame.georef();
    const double t[6] = {g.west + window.left() * g.cell_size, g.cell_size, 0,
                         g.north - window.top() * g.cell_size, 0,           -g.cell_size};
    std::copy(t, t + 6, out);
}

}  // namespace

bool read_land_cover(GeoSource& source, const ImportMapping& mapping, const GeoFrame& frame, QRect area,
                     CellGrid& ranks, const ProgressFn& progress, long long* cells, QString* error) {
    // The mapping is asked once a value rather than once a cell. A negative class marks a value
    // that is not imported.
    std::map<long long, int> class_of;
    for (const RasterClass& r : mapping.raster) class_of[r.value] = mapping.raster_class(r.value);
    for (int top = area.top(); top <= area.bottom(); top += kRasterBandRows) {
        // QRect::bottom() is the last row itself, hence the + 1. An area of 150 rows is read in
        // bands of 64, 64 and 22.
        const QRect window(area.left(), top, area.width(), std::min(kRasterBandRows, area.bottom() + 1 - top));
        double t[6];
        window_transform(frame, window, t);
        DatasetPtr dst = memory_raster(window.width(), window.height(), 1, GDT_Int32, t, frame.srs());
        GDALRasterBand* band = dst->GetRasterBand(1);
        // The fill makes cells the raster does not cover come back as INT_MIN, which the loop
        // below skips.
        band->SetNoDataValue(kNoValue);
        band->Fill(kNoValue);
        // Each band reports its part of the whole: of 150 rows, the second band starts at 64/150
        // and adds another 64/150.
        const double share = double(window.height()) / area.height(), start = double(top - area.top()) / area.height();
        const ProgressFn part = [&](double done) { return !progress || progress(start + done * share); };
        // Land-cover values are codes, so the commonest one is taken; a mean of two codes would be
        // a third, unrelated one.
        if (!warp(source, *dst, "mode", false, part, error)) return false;
        std::vector<std::int32_t> values(static_cast<std::size_t>(window.width()) * window.height());
        if (band->RasterIO(GF_Read, 0, 0, window.width(), window.height(), values.data(), window.width(),
                           window.height(), GDT_Int32, 0, 0, nullptr) != CE_None) {
            *error = GeoText::tr("%1: GDAL could not read what it warped").arg(source.name());
            return false;
        }
        for (int y = 0; y < window.height(); ++y) {
            for (int x = 0; x < window.width(); ++x) {
                const std::int32_t v = values[static_cast<std::size_t>(y) * window.width() + x];
                if (v == INT_MIN) continue;
                const auto it = class_of.find(v);
                if (it == class_of.end() || it->second < 0) continue;
                // Ranks are shifted by one so that 0 is left for a cell without a class. The
                // higher rank stays whatever order the sources are read in; the count below
                // includes cells where a higher one was there already.
                const auto rank = static_cast<std::uint8_t>(it->second + 1);
                const int col = window.left() + x, row = window.top() + y;
                if (ranks.at(col, row) < rank) ranks.set(col, row, rank);
                ++*cells;
            }
        }
    }
    return true;
}

// The source and the frame are held by reference and must outlive the object; the swatches are its
// own.
PhotoBand::PhotoBand(GeoSource& source, const GeoFrame& frame, std::vector<Lab> swatches)
    : m_source(source), m_frame(frame), m_swatches(std::move(swatches)) {}

bool PhotoBand::read(QRect window, QString* error) {
    double t[6];
    window_transform(m_frame, window, t);
    DatasetPtr dst = memory_raster(window.width(), window.height(), 4, GDT_Byte, t, m_frame.srs());
    // The warp writes its coverage into this fourth band, which tells a cell without photo from a
    // black one.
    dst->GetRasterBand(4)->SetColorInterpretation(GCI_AlphaBand);
    if (!warp(m_source, *dst, "average", true, {}, error)) return false;
    m_width = static_cast<std::size_t>(window.width());
    const std::size_t n = m_width * static_cast<std::size_t>(window.height());
    std::vector<std::uint8_t> rgba(n * 4);
    // Band interleaved: red of every cell, then green, blue and alpha.
    if (dst->RasterIO(GF_Read, 0, 0, window.width(), window.height(), rgba.data(), window.width(), window.height(),
                      GDT_Byte, 4, nullptr, 0, 0, 0, nullptr) != CE_None) {
        *error = GeoText::tr("%1: GDAL could not read what it warped").arg(m_source.name());
        return false;
    }
    // Cells stay at -1 unless the photo covers them. A band starts every n bytes: with n = 6, cell
    // 2 has its red at 2, green at 8, blue at 14 and alpha at 20.
    m_nearest.assign(n, -1);
    std::map<QRgb, int> seen;
    for (std::size_t i = 0; i < n; ++i) {
        if (rgba[3 * n + i] == 0) continue;
        const QRgb colour = qRgb(rgba[i], rgba[n + i], rgba[2 * n + i]);
        // A colour is compared with the swatches once and its answer reused. The 0 put in by
        // try_emplace() is a placeholder, replaced at once when the colour is new.
        const auto [it, fresh] = seen.try_emplace(colour, 0);
        if (fresh) it->second = nearest_lab(to_lab(colour), m_swatches);
        m_nearest[i] = it->second;
    }
    return true;
}

}  // namespace geo
