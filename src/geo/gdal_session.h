#pragma once
// GDAL, set up once for the process, and the messages it reports caught for
// Groundloom's own: a reader of geodata says "roads.shp: <GDAL's reason>",
// never prints GDAL's text on the terminal by itself.
#include <QString>

namespace geo {

// Registers GDAL's drivers once (any thread may call it first).
void ensure_gdal();

// While one lives, GDAL's messages on this thread go to it instead of
// stderr; the newest error is kept.
class GdalErrors {
public:
    GdalErrors();
    ~GdalErrors();
    GdalErrors(const GdalErrors&) = delete;
    GdalErrors& operator=(const GdalErrors&) = delete;

    // The newest error's text, or `fallback` when GDAL reported none.
    QString last(const QString& fallback = QString()) const;
    // The newest warning's (GEOS says where a polygon crosses itself so).
    const QString& last_warning() const { return m_warning; }
    void clear() {
        m_last.clear();
        m_warning.clear();
    }

private:
    static void handler(int level, int number, const char* message);
    QString m_last;
    QString m_warning;
};

}  // namespace geo
