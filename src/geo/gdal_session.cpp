/*
 * Routes GDAL's messages to the innermost GdalErrors of the thread: construction pushes a handler
 * with the object as its user data, destruction pops it, so nested objects must go in reverse
 * order.
 */
#include "geo/gdal_session.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>

#include <mutex>

namespace geo {

void ensure_gdal() {
    static std::once_flag once;
    std::call_once(once, [] { GDALAllRegister(); });
}

GdalErrors::GdalErrors() {
    ensure_gdal();
    CPLPushErrorHandlerEx(
        [](CPLErr level, CPLErrorNum number, const char* message) {
            handler(static_cast<int>(level), static_cast<int>(number), message);
        },
        this);
}

GdalErrors::~GdalErrors() { CPLPopErrorHandler(); }

void GdalErrors::handler(int level, int /*number*/, const char* message) {
    auto* self = static_cast<GdalErrors*>(CPLGetErrorHandlerUserData());
    // Debug messages rank below warnings and are dropped; failures go to m_last.
    if (!self || level < CE_Warning) return;
    (level == CE_Warning ? self->m_warning : self->m_last) = QString::fromUtf8(message).trimmed();
}

QString GdalErrors::last(const QString& fallback) const { return m_last.isEmpty() ? fallback : m_last; }

}  // namespace geo
