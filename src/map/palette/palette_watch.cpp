#include "map/palette/palette_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The folder as the system knows it (links resolved), when it exists.
QString real_folder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

}  // namespace

PaletteWatch::PaletteWatch(QObject* parent) : QObject(parent) {
    connect(&m_watch, &SettledWatch::settled, this, &PaletteWatch::settle);
}

void PaletteWatch::watch(const QString& map_folder, const PaletteSource& source) {
    watch(map_folder, source, find_palette_files(QDir::cleanPath(QDir(map_folder).absolutePath()), source));
}

void PaletteWatch::watch(const QString& map_folder, const PaletteSource& source, const std::vector<QString>& found) {
    // The system keeps the files of the watch before until the new ones
    // replace them (rewatch()); what they tell meanwhile is asked of the
    // new files.
    m_folders.clear();
    m_map_folder = QDir::cleanPath(QDir(map_folder).absolutePath());
    m_source = source;
    m_stamps = stamps_of(found);
    // The folders and files are handed to the system once the program is
    // idle, so that a Load does not wait for it; a change made meanwhile is
    // found then by taking the stamps again.
    QTimer::singleShot(0, this, [this, generation = ++m_generation] {
        if (generation == m_generation) start_watching();
    });
}

void PaletteWatch::hold(bool held) {
    m_held = held;
    if (held || !m_start_waits) return;
    m_start_waits = false;
    QTimer::singleShot(0, this, [this, generation = m_generation] {
        if (generation == m_generation) start_watching();
    });
}

void PaletteWatch::start_watching() {
    if (!watching()) return;
    if (m_held) {
        m_start_waits = true;
        return;
    }
    m_folders = palette_folders(m_map_folder, m_source);
    rewatch();
    std::vector<Stamp> now = stamps();
    if (now == m_stamps) return;
    m_stamps = std::move(now);
    rewatch();
    emit changed();
}

void PaletteWatch::stop() {
    ++m_generation;
    m_start_waits = false;
    m_watch.stop();
    m_map_folder.clear();
    m_folders.clear();
    m_stamps.clear();
}

std::vector<PaletteWatch::Stamp> PaletteWatch::stamps() const {
    return stamps_of(find_palette_files(m_map_folder, m_source));
}

std::vector<PaletteWatch::Stamp> PaletteWatch::stamps_of(const std::vector<QString>& files) {
    std::vector<Stamp> out;
    out.reserve(files.size());
    // Each file asked of its folder, opened once: the system then does not
    // walk the whole path again for each of the palette's 200 files.
    QString open_folder;
    int folder_fd = -1;
    for (const QString& path : files) {
        Stamp s;
        s.path = path;
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) {
            const QString folder = path.left(slash + 1);
            if (folder != open_folder) {
                if (folder_fd >= 0) ::close(folder_fd);
                open_folder = folder;
                folder_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            }
            struct stat st {};
            if (folder_fd >= 0 &&
                ::fstatat(folder_fd, QFile::encodeName(path.mid(slash + 1)).constData(), &st, 0) == 0) {
                s.inode = st.st_ino;
                s.size = st.st_size;
                s.modified_ns = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
            }
        }
        out.push_back(std::move(s));
    }
    if (folder_fd >= 0) ::close(folder_fd);
    return out;
}

bool PaletteWatch::differs() const { return watching() && stamps() != m_stamps; }

void PaletteWatch::take_as_known() {
    if (!watching()) return;
    m_stamps = stamps();
    rewatch();  // a file replaced by a save is another file to the system
}

bool PaletteWatch::concerns(const QString& path) const {
    if (!watching()) return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    const qsizetype digits = name.size() - m_source.prefix.size() - m_source.suffix.size();
    if (digits != 3 || !name.startsWith(m_source.prefix, Qt::CaseInsensitive) ||
        !name.endsWith(m_source.suffix, Qt::CaseInsensitive))
        return false;
    bool ok = false;
    const int number = name.mid(m_source.prefix.size(), 3).toInt(&ok);
    if (!ok || number < m_source.first || number > m_source.last) return false;
    const QString folder = real_folder(info.absolutePath());
    const std::vector<QString> folders = m_folders.empty() ? palette_folders(m_map_folder, m_source) : m_folders;
    for (const QString& f : folders)
        if (real_folder(f).compare(folder, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void PaletteWatch::rewatch() {
    if (!watching()) return;
    QStringList folders;
    // A folder not there yet is watched through the folder it would appear in.
    for (const QString& f : m_folders) {
        const QString parent = QFileInfo(f).absolutePath();
        if (QFileInfo(f).isDir())
            folders << f;
        else if (QFileInfo(parent).isDir())
            folders << parent;
    }
    // Files written in place change no folder: the files found are watched too.
    QStringList files;
    for (const Stamp& s : m_stamps)
        if (!s.path.isEmpty()) files << s.path;
    m_watch.watch(files, folders);
}

void PaletteWatch::settle() {
    // Held, the start that waits looks at every change since watch().
    if (!watching() || m_held) return;
    // The folders looked in may have appeared or gone too.
    m_folders = palette_folders(m_map_folder, m_source);
    rewatch();
    std::vector<Stamp> now = stamps();
    if (now == m_stamps) return;
    m_stamps = std::move(now);
    rewatch();
    emit changed();
}
