#pragma once
// A file in GDAL's memory file system (/vsimem/), for handing bytes to GDAL
// or taking bytes from it without a file on disk; removed when it goes.
#include <QByteArray>
#include <QString>

namespace geo {

class VsiMemoryFile {
public:
    // A new file named `name` in a folder of its own, holding `bytes`
    // when given (else nothing until GDAL writes it).
    explicit VsiMemoryFile(const QString& name, const QByteArray& bytes = QByteArray());
    ~VsiMemoryFile();
    VsiMemoryFile(const VsiMemoryFile&) = delete;
    VsiMemoryFile& operator=(const VsiMemoryFile&) = delete;

    const QByteArray& path() const { return m_path; }
    // Another file of the same folder (removed with this one).
    QByteArray sibling(const char* name) const { return m_folder + name; }
    // What the file holds now.
    QByteArray bytes() const { return bytes_of(m_path); }
    // What the memory file at `path` holds (empty when there is none).
    static QByteArray bytes_of(const QByteArray& path);

private:
    QByteArray m_folder;
    QByteArray m_path;
};

}  // namespace geo
