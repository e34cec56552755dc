#include "map/window/recent_maps.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kOrganisation = QStringLiteral("Groundloom");
const QString kApplication = QStringLiteral("Groundloom");

}  // namespace

RecentMaps::RecentMaps(QString list_name) : m_key(QStringLiteral("recent_maps/") + list_name) {}

QStringList RecentMaps::paths() const {
    QStringList out;
    const QSettings s(kOrganisation, kApplication);
    for (const QString& p : s.value(m_key).toStringList())
        if (!p.isEmpty() && !out.contains(p) && out.size() < kLimit) out << p;
    return out;
}

void RecentMaps::add(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kLimit));
}

void RecentMaps::remove(const QString& path) {
    QStringList list = paths();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentMaps::store(const QStringList& paths) {
    QSettings s(kOrganisation, kApplication);
    s.setValue(m_key, paths);
}
