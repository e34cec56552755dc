#pragma once
// Watches the files a map window's palette is made of, so that the palette
// follows them while the map stays loaded: a tile file saved by the tile
// editor or by another program, a swatch added to graphics/, a file removed.
//
// The folders the palette looks in (and, for one still missing, the folder
// it would appear in) are watched, and the files found in them, from the
// moment the program is next idle after watch() (the files of the watch
// before are given back to the system then too, not by the Load that
// called watch()), or after hold(false) while held. Once the
// events settle, changed() is emitted when the palette's files differ from
// those of the last watch(): another file found for a number, or a found
// file with another identity, size or time. Events that leave the palette's
// files as they were (the map itself saved beside them) are dropped.
#include "common/settled_watch.h"
#include "map/palette/palette.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

class PaletteWatch : public QObject {
    Q_OBJECT
public:
    explicit PaletteWatch(QObject* parent = nullptr);

    // Watches the palette of `source` around `map_folder`, as it is now.
    void watch(const QString& map_folder, const PaletteSource& source);
    // The same, given the files find_palette_files() found there just now.
    void watch(const QString& map_folder, const PaletteSource& source, const std::vector<QString>& found);
    void stop();
    bool watching() const { return !m_map_folder.isEmpty(); }
    // While held (a window not on the screen yet), the files are not handed
    // to the system; they are once it is released and the program idle.
    void hold(bool held);
    const QString& map_folder() const { return m_map_folder; }

    // Whether `path` is a file the palette uses or would use: a name of the
    // source's form ("p001.def", any case) in one of the folders it looks in.
    bool concerns(const QString& path) const;
    // Whether the palette's files differ from those of the last watch().
    bool differs() const;
    // This program changed one of the files and its palette follows it
    // already: the files as they are now are what the watch expects, so
    // that the change is not told again.
    void take_as_known();

signals:
    void changed();

private:
    struct Stamp {
        QString path;
        std::uint64_t inode = 0;
        qint64 size = -1;
        qint64 modified_ns = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::vector<Stamp> stamps() const;
    // Hands the folders and files to the system, then looks for changes
    // made since the stamps were taken.
    void start_watching();
    static std::vector<Stamp> stamps_of(const std::vector<QString>& files);
    void rewatch();
    void settle();

    SettledWatch m_watch;
    QString m_map_folder;
    PaletteSource m_source;
    std::vector<QString> m_folders;  // absolute, existing or not
    std::vector<Stamp> m_stamps;
    unsigned m_generation = 0;  // which watch() a pending start belongs to
    bool m_held = false;
    bool m_start_waits = false;  // a start that came while held
};
