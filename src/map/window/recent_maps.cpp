/*
 * Keeps a short list of recently used folders, and the map each window kind last had in them, as
 * one value in the application's settings. Nothing is cached here: sceneries() reads and checks
 * the stored list at each call, and add() and remove() change that copy and hand the whole of it
 * to store(). Until a list has been stored, reading falls back on the older per-window lists,
 * which are left as they are.
 */
#include "map/window/recent_maps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QVariantMap>

namespace {

const QString kOrganisation = QStringLiteral("Groundloom");
const QString kApplication = QStringLiteral("Groundloom");
const QString kKey = QStringLiteral("recent_sceneries");
const QString kFolder = QStringLiteral("folder");
// The lists of maps of earlier versions, one per window, newest first.
const QStringList kEarlierLists = {QStringLiteral("recent_maps/map_edit"), QStringLiteral("recent_maps/txt_des")};

QString folder_of(const QString& map_path) { return QFileInfo(map_path).absolutePath(); }

// One settings object for the application: a change is kept in memory and
// written when the program is next idle (or ends with the application),
// so that a Load never waits for the disk to take the list.
QSettings& settings() {
    // The application object owns the settings, and the QPointer turns null when they are deleted
    // with it, so a later call makes new ones instead of using a dangling pointer.
    static QPointer<QSettings> s;
    if (!s) s = new QSettings(kOrganisation, kApplication, QCoreApplication::instance());
    return *s;
}

// The sceneries of the lists of maps kept by earlier versions.
std::vector<RecentScenery> from_earlier_lists(const QSettings& s) {
    std::vector<RecentScenery> out;
    for (const QString& key : kEarlierLists) {
        const QString kind = key.section(QLatin1Char('/'), 1);
        for (const QString& path : s.value(key).toStringList()) {
            if (path.isEmpty()) continue;
            const QString folder = folder_of(path);
            auto it = std::find_if(out.begin(), out.end(), [&](const RecentScenery& r) { return r.folder == folder; });
            if (it == out.end()) it = out.insert(out.end(), RecentScenery{folder, {}});
            // emplace leaves a kind already there alone: with /a/new.bmp listed before /a/old.bmp,
            // folder /a keeps new.bmp.
            it->maps.emplace(kind, QFileInfo(path).absoluteFilePath());
        }
    }
    return out;
}

}  // namespace

std::vector<RecentScenery> RecentMaps::sceneries() const {
    const QSettings& s = settings();
    // An empty stored list still counts as stored, so taking off the last scenery does not bring
    // the earlier lists back.
    if (!s.contains(kKey)) {
        std::vector<RecentScenery> earlier = from_earlier_lists(s);
        if (earlier.size() > static_cast<std::size_t>(kLimit)) earlier.resize(kLimit);
        return earlier;
    }
    std::vector<RecentScenery> out;
    for (const QVariant& v : s.value(kKey).toList()) {
        const QVariantMap m = v.toMap();
        RecentScenery r;
        r.folder = m.value(kFolder).toString();
        if (r.folder.isEmpty()) continue;
        if (std::any_of(out.begin(), out.end(), [&](const RecentScenery& o) { return o.folder == r.folder; })) continue;
        // Every key but the folder's is taken as a window kind, so no kind may be called "folder".
        for (auto it = m.constBegin(); it != m.constEnd(); ++it)
            if (it.key() != kFolder && !it.value().toString().isEmpty())
                r.maps.emplace(it.key(), it.value().toString());
        out.push_back(std::move(r));
        if (out.size() == static_cast<std::size_t>(kLimit)) break;
    }
    return out;
}

std::optional<QString> RecentMaps::map_of(const QString& folder, const QString& kind) const {
    // Made absolute because the stored folders are, and the two are compared as plain text.
    const QString absolute = QDir(folder).absolutePath();
    for (const RecentScenery& r : sceneries()) {
        if (r.folder != absolute) continue;
        const auto it = r.maps.find(kind);
        if (it != r.maps.end()) return it->second;
    }
    return std::nullopt;
}

void RecentMaps::add(const QString& kind, const QString& map_path) {
    const QString absolute = QFileInfo(map_path).absoluteFilePath();
    const QString folder = folder_of(absolute);
    std::vector<RecentScenery> list = sceneries();
    RecentScenery entry{folder, {}};
    const auto it = std::find_if(list.begin(), list.end(), [&](const RecentScenery& r) { return r.folder == folder; });
    if (it != list.end()) {
        // Copied before the erase, so that the scenery moves to the front with the maps of its
        // other window kinds; only this kind's path is replaced.
        entry = *it;
        list.erase(it);
    }
    entry.maps[kind] = absolute;
    list.insert(list.begin(), entry);
    // A ninth folder pushes the oldest off the end.
    if (list.size() > static_cast<std::size_t>(kLimit)) list.resize(kLimit);
    store(list);
}

void RecentMaps::remove(const QString& folder) {
    const QString absolute = QDir(folder).absolutePath();
    std::vector<RecentScenery> list = sceneries();
    list.erase(std::remove_if(list.begin(), list.end(), [&](const RecentScenery& r) { return r.folder == absolute; }),
               list.end());
    store(list);
}

void RecentMaps::store(const std::vector<RecentScenery>& sceneries) {
    QVariantList list;
    for (const RecentScenery& r : sceneries) {
        QVariantMap m;
        m.insert(kFolder, r.folder);
        for (const auto& [kind, path] : r.maps) m.insert(kind, path);
        list.append(m);
    }
    settings().setValue(kKey, list);
}
