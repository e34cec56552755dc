/*
 * Keeps bytes in GDAL's memory file system for as long as the object lives. The constructor takes
 * a numbered folder, so files of the same name do not collide, and the destructor removes the
 * folder with whatever GDAL put beside the file.
 */
#include "geo/vsi_memory.h"

#include "geo/gdal_session.h"

#include <cpl_conv.h>
#include <cpl_vsi.h>

#include <atomic>
#include <cstring>

namespace geo {

namespace {
std::atomic<unsigned> g_next{0};
}

VsiMemoryFile::VsiMemoryFile(const QString& name, const QByteArray& bytes) {
    ensure_gdal();
    m_folder = "/vsimem/groundloom_" + QByteArray::number(g_next++) + "/";
    m_path = m_folder + name.toUtf8();
    // An empty array that is not null still makes a file, of length 0.
    if (!bytes.isNull()) {
        // GDAL takes a copy it owns.
        auto* copy = static_cast<GByte*>(CPLMalloc(static_cast<std::size_t>(bytes.size()) + 1));
        std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        copy[bytes.size()] = 0;
        // TRUE hands the buffer to GDAL, which frees it with its own allocator, hence CPLMalloc
        // above.
        VSIFCloseL(VSIFileFromMemBuffer(m_path.constData(), copy, static_cast<vsi_l_offset>(bytes.size()), TRUE));
    }
}

VsiMemoryFile::~VsiMemoryFile() { VSIRmdirRecursive(m_folder.chopped(1).constData()); }

QByteArray VsiMemoryFile::bytes_of(const QByteArray& path) {
    vsi_l_offset length = 0;
    const GByte* data = VSIGetMemFileBuffer(path.constData(), &length, FALSE);
    // FALSE above left the buffer with GDAL, so the bytes are copied out.
    if (!data) return {};
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

}  // namespace geo
