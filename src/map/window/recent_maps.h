#pragma once
// File > Recent Maps: the sceneries (folders) whose maps were loaded or
// saved last, newest first, one list for both map windows, kept between
// runs in the user's settings (QSettings, organisation and application
// "Groundloom"). Each scenery remembers which map each window had of it, so
// that a map saved under another name than obj.bmp or texture.bmp opens
// again.
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

struct RecentScenery {
    QString folder;                   // absolute
    std::map<QString, QString> maps;  // window kind ("map_edit", "txt_des") → absolute path
};

class RecentMaps {
public:
    static constexpr int kLimit = 8;

    // Newest first, at most kLimit sceneries.
    std::vector<RecentScenery> sceneries() const;
    // The map of window kind `kind` remembered for `folder`, if any.
    std::optional<QString> map_of(const QString& folder, const QString& kind) const;
    // The folder of `map_path` becomes the newest scenery (listed once), and
    // `map_path` its map of window kind `kind`.
    void add(const QString& kind, const QString& map_path);
    // Takes scenery `folder` off the list.
    void remove(const QString& folder);

private:
    void store(const std::vector<RecentScenery>& sceneries);
};
