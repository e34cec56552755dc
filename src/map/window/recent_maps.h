#pragma once
// The maps a window loaded or saved last, newest first, kept between runs
// in the user's settings (QSettings, organisation and application
// "Groundloom"), one list per window kind.
#include <QString>
#include <QStringList>

class RecentMaps {
public:
    static constexpr int kLimit = 8;

    // `list_name` tells the lists apart ("map_edit", "txt_des").
    explicit RecentMaps(QString list_name);

    // Newest first, at most kLimit absolute paths.
    QStringList paths() const;
    // `path` becomes the newest (it is not listed twice).
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(const QStringList& paths);
    QString m_key;
};
