/*
 * Finds the numbered picture files of a palette and turns them into entries that are drawn later.
 * A lookup resolves the source's folders through a FolderIndex, which lists a folder once and
 * serves later names from memory, and yields a path or an empty string for each number.
 * find_palette() makes entries from the paths that are not empty; pictures and road ends are
 * filled in on first request, guarded by a flag for each, and forgetting an entry clears both
 * flags. The last two functions are separate 16-bit arithmetic for the scrolling column.
 */
#include "map/palette/palette.h"

#include "common/common_text.h"
#include "common/numbers.h"
#include "common/unreadable_picture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include <cstring>
#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The names in one folder, keyed by their case-folded form.
struct FolderListing {
    struct Name {
        QString name;
        bool is_file = false;
        bool is_dir = false;
    };
    QHash<QString, QList<Name>> by_folded;

    enum class Want { folder, file, anything };

    // The entry called `name` whatever its case, of the wanted kind; an exact
    // match wins over others (folders on case-sensitive systems may hold
    // both "p001.def" and "P001.DEF"), then the first in the order of names.
    std::optional<QString> find(const QString& name, Want want) const {
        // Names that differ only in case share one key, so a single hash lookup gives every
        // candidate and the loop chooses among them.
        const auto it = by_folded.constFind(name.toCaseFolded());
        if (it == by_folded.constEnd()) return std::nullopt;
        std::optional<QString> found;
        for (const Name& n : *it) {
            // The kind is tested before the name, so a folder spelled exactly like the wanted file
            // does not hide a file spelled in another case.
            if ((want == Want::folder && !n.is_dir) || (want == Want::file && !n.is_file)) continue;
            if (n.name == name) return n.name;
            // Keeping the smallest name makes the result independent of the order in which the
            // system lists the folder: of "P001.def" and "P001.DEF", the latter wins for
            // "p001.def".
            if (!found || n.name < *found) found = n.name;
        }
        return found;
    }
};

// Every name in `folder`, in the order the system lists them (find() picks
// among names that differ only in case): what each is comes with the
// listing, and only a link, or a name of a file system that does not tell,
// is looked at (followed, as a link to a file counts as a file).
void list_folder(const QString& folder, FolderListing& listing) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened leaves the listing empty, so every lookup in it simply finds
    // nothing.
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (std::strcmp(raw, ".") == 0 || std::strcmp(raw, "..") == 0) continue;
        bool is_file = entry->d_type == DT_REG;
        bool is_dir = entry->d_type == DT_DIR;
        // Flag 0 makes fstatat() follow links. For a broken link the call fails and both flags
        // stay false, so the name is found only by Want::anything.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), raw, &st, 0) == 0) {
                is_file = S_ISREG(st.st_mode);
                is_dir = S_ISDIR(st.st_mode);
            }
        }
        const QString name = QFile::decodeName(raw);
        listing.by_folded[name.toCaseFolded()].append({name, is_file, is_dir});
    }
    ::closedir(dir);
}

// Lists every folder once, however many names are looked up in it.
class FolderIndex {
public:
    // The listing is a snapshot for the life of the index, empty ones included: files that appear
    // later are not seen, so callers make a new index for each lookup run. The reference stays
    // valid while more folders are added, because inserting into a std::map moves no element.
    const FolderListing& listing(const QString& folder) {
        auto it = m_listings.find(folder);
        if (it != m_listings.end()) return it->second;
        FolderListing listing;
        list_folder(folder, listing);
        return m_listings.emplace(folder, std::move(listing)).first->second;
    }

    // The folder `relative` below `base` (components matched without regard
    // to case; "." and ".." taken as they are), or nothing.
    std::optional<QString> resolve_folder(const QString& base, const QString& relative) {
        // Walks one component at a time, replacing each by its spelling on disk: "Models/tiles"
        // below "/maps" may become "/maps/models/tiles". Empty parts are dropped, so a leading
        // slash does not leave the base, and an empty `relative` gives the base itself.
        QString current = QDir::cleanPath(QDir(base).absolutePath());
        const QStringList parts =
            QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : parts) {
            if (part == QLatin1String(".")) continue;
            if (part == QLatin1String("..")) {
                // The step up is made on the text of the path, without asking the disk, so after a
                // link it leads to the folder holding the link, not to the parent of its target.
                current = QDir::cleanPath(current + QLatin1String("/.."));
                continue;
            }
            const auto name = listing(current).find(part, FolderListing::Want::folder);
            if (!name) return std::nullopt;
            current = QDir::cleanPath(current + QLatin1Char('/') + *name);
        }
        return current;
    }

    std::optional<QString> find(const QString& folder, const QString& name, FolderListing::Want want) {
        const auto found = listing(folder).find(name, want);
        if (!found) return std::nullopt;
        return QDir::cleanPath(folder + QLatin1Char('/') + *found);
    }

private:
    std::map<QString, FolderListing> m_listings;
};

}  // namespace

// Three is a minimum width: 7 gives "007", while 1000 would stay "1000".
QString palette_caption(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

QString PaletteSource::file_name(int number) const { return prefix + palette_caption(number) + suffix; }

QImage blank_palette_picture() {
    QImage blank(kPalettePictureSize, kPalettePictureSize, QImage::Format_RGB32);
    blank.fill(qRgb(0, 255, 0));
    return blank;
}

QImage blank_palette_picture(QRgb zero_colour) {
    QImage picture = blank_palette_picture();
    QPainter p(&picture);
    constexpr int kPatch = 18;
    // With 40 pixels and a patch of 18, the patch starts at 20 and covers 20 to 37. The black
    // frame then reaches 19 to 38 and the white one 18 to 39, the picture's last pixel, which is
    // why 2 pixels are left free.
    const QRect patch(kPalettePictureSize - kPatch - 2, kPalettePictureSize - kPatch - 2, kPatch, kPatch);
    // A dark and a light frame, so that black and white patches both show.
    p.fillRect(patch.adjusted(-2, -2, 2, 2), QColor(255, 255, 255));
    p.fillRect(patch.adjusted(-1, -1, 1, 1), QColor(0, 0, 0));
    // fromRgb() ignores the alpha of `zero_colour`, so the patch is opaque whatever the value
    // carries.
    p.fillRect(patch, QColor::fromRgb(zero_colour));
    return picture;
}

std::optional<QString> find_name_ignoring_case(const QString& folder, const QString& relative) {
    FolderIndex index;
    QString path = QString(relative).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a slash the index is -1, so mid(0) takes the whole text as the name and the folder
    // part is empty. "models/p001.def" splits into "models" and "p001.def"; a text ending in a
    // slash leaves no name and finds nothing.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const auto dir = index.resolve_folder(folder, slash < 0 ? QString() : path.left(slash));
    if (!dir || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return std::nullopt;
    if (auto file = index.find(*dir, name, FolderListing::Want::file)) return file;
    return index.find(*dir, name, FolderListing::Want::anything);
}

std::vector<QString> palette_folders(const QString& map_folder, const PaletteSource& source) {
    FolderIndex index;
    std::vector<QString> folders;
    for (const QString& f : source.folders) {
        const std::optional<QString> found = index.resolve_folder(map_folder, f);
        // Each source folder gives one path at the same position, so a folder still missing keeps
        // its place and a caller can watch for it.
        folders.push_back(
            found ? *found
                  : QDir::cleanPath(
                        QDir(map_folder).absoluteFilePath(QString(f).replace(QLatin1Char('\\'), QLatin1Char('/')))));
    }
    return folders;
}

std::vector<QString> find_palette_files(const QString& map_folder, const PaletteSource& source) {
    FolderIndex index;
    std::vector<std::optional<QString>> folders;
    // Folders are resolved once, before the loop over the numbers; one that is missing stays as an
    // empty optional and is skipped.
    for (const QString& f : source.folders) folders.push_back(index.resolve_folder(map_folder, f));
    // The first ordinary file of the name wins, in the order of the folders;
    // failing one, the first other thing of the name, whose drawing says why
    // it is no file.
    const auto first_of = [&](const QString& name, FolderListing::Want want) {
        for (const auto& folder : folders) {
            if (!folder) continue;
            if (auto path = index.find(*folder, name, want)) return *path;
        }
        return QString();
    };
    std::vector<QString> found;
    for (int n = source.first; n <= source.last; ++n) {
        const QString name = source.file_name(n);
        // Two passes over all folders are needed: if the first folder holds a directory "p001.def"
        // and the second a file of that name, the file must win. A single pass for anything would
        // stop at the directory.
        QString path = first_of(name, FolderListing::Want::file);
        if (path.isEmpty()) path = first_of(name, FolderListing::Want::anything);
        // The empty path is stored too, since find_palette() derives the number from the position.
        found.push_back(path);
    }
    return found;
}

PaletteBuild find_palette(const QString& map_folder, const PaletteSource& source) {
    return find_palette(find_palette_files(map_folder, source), source);
}

PaletteBuild find_palette(const std::vector<QString>& files, const PaletteSource& source) {
    PaletteBuild build;
    build.blank = blank_palette_picture();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].isEmpty()) continue;
        PaletteEntry entry;
        // With `first` 1, position 4 is number 5. Skipped gaps make positions in `entries` differ
        // from this, so use `number` to identify an entry.
        entry.number = source.first + static_cast<int>(i);
        entry.caption = palette_caption(entry.number);
        entry.file_path = files[i];
        entry.tooltip = QDir::toNativeSeparators(files[i]);
        build.entries.push_back(std::move(entry));
    }
    return build;
}

void read_palette_roads(PaletteEntry& entry, const PaletteSource& source) {
    if (entry.roads_read) return;
    // Set before reading, so a file that yields no roads, or a source without a reader, is not
    // tried again until the entry is forgotten.
    entry.roads_read = true;
    if (source.roads) entry.roads = source.roads(entry.file_path);
}

void draw_palette_entry(PaletteEntry& entry, const PaletteSource& source) {
    if (entry.drawn) return;
    entry.drawn = true;
    const PalettePicture drawn =
        source.draw ? source.draw(entry.file_path) : PalettePicture{QImage(), QStringLiteral("no drawer")};
    // Either an error text or a null picture counts as failure. A picture that comes with an error
    // is kept, and an error missing beside a null picture is replaced by a general one, so
    // `problem` is filled whenever `readable` is false.
    if (!drawn.error.isEmpty() || drawn.picture.isNull()) {
        entry.readable = false;
        entry.picture = drawn.picture.isNull() ? unreadable_picture() : drawn.picture;
        entry.problem = drawn.error.isEmpty()
                            ? CommonText::tr("%1: cannot be drawn").arg(QDir::toNativeSeparators(entry.file_path))
                            : drawn.error;
        // This appends to the tooltip, so it must run once per drawing; the `drawn` flag ensures
        // that, and forget_palette_entry() rebuilds the tooltip without the reason.
        entry.tooltip += QLatin1Char('\n') + entry.problem;
    } else {
        entry.picture = drawn.picture;
    }
}

void forget_palette_entry(PaletteEntry& entry, const PaletteSource& source) {
    // The source drops what it keeps first; otherwise the next drawing could be made from the old
    // contents.
    if (source.forget) source.forget(entry.file_path);
    // Starting from a default entry resets `drawn`, `roads_read` and the results together; only
    // what identifies the file is carried over.
    PaletteEntry fresh;
    fresh.number = entry.number;
    fresh.caption = entry.caption;
    fresh.file_path = entry.file_path;
    fresh.tooltip = QDir::toNativeSeparators(entry.file_path);
    entry = std::move(fresh);
}

PaletteBuild build_palette(const QString& map_folder, const PaletteSource& source) {
    PaletteBuild build = find_palette(map_folder, source);
    for (PaletteEntry& entry : build.entries) draw_palette_entry(entry, source);
    return build;
}

PaletteScroll palette_scroll(int count, int inner_height, int button_height) {
    PaletteScroll s;
    // For 201 entries of 60 and an inner height of 600 the maximum is 12060 - 600 = 11460; for 5
    // entries 300 - 600 is negative and becomes 0. A product past 32767, as 547 x 60 = 32820,
    // leaves the maximum empty while the steps are still worked out.
    if (const auto total = numbers::mul16(count, button_height)) {
        if (const auto max = numbers::sub16(*total, inner_height))
            s.maximum = std::max<std::int16_t>(0, *max);  // a short column does not scroll
    }
    s.large_step = numbers::mul16(5, button_height);
    s.small_step = numbers::to_int16(button_height);
    return s;
}

std::vector<std::int16_t> restack_tops(int scroll_value, int count, int button_height) {
    std::vector<std::int16_t> tops;
    auto top = numbers::sub16(0, scroll_value);
    // A scroll value of 100 with buttons of 60 gives -100, -40, 20. The sum after the last button
    // may overflow without harm, as it is never stored.
    for (int i = 0; i < count && top; ++i) {
        tops.push_back(*top);
        top = numbers::add16(*top, button_height);
    }
    return tops;
}
