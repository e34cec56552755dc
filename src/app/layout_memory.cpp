/*
 * Keeps window arrangements in the settings: one group for each scenery folder, and one shared
 * group for the arrangement last kept, whatever the scenery. A keep writes the shared group first
 * and, when there is a folder, that folder's own group, then drops the scenery groups kept longest
 * ago. A read first looks for a key that a keep writes without condition, so a missing group gives
 * no layout rather than one of empty values. QSettings nests its groups, so each beginGroup is
 * closed before the next one opens or a full key is looked up.
 */
#include "app/layout_memory.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QSettings>

#include <algorithm>
#include <vector>

namespace {

const QString kSceneries = QStringLiteral("layout/sceneries");
const QString kLast = QStringLiteral("layout/last");
const QString kReopen = QStringLiteral("layout/reopen_last");

// A scenery's group: its folder, as a key settings can hold.
QString group_of(const QString& folder) {
    // Spellings of one folder have to end in one group: "/a/b/../c/" and "/a/c" both become "/a/c"
    // before hashing. Case is left alone and links are not followed, so those still count as
    // different folders.
    const QByteArray name = QDir::cleanPath(QDir(folder).absolutePath()).toUtf8();
    // The path is hashed because a slash in a settings key starts a subgroup.
    return kSceneries + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(name, QCryptographicHash::Sha1).toHex().left(20));
}

void write_place(QSettings& s, const QString& key, const std::optional<ViewPlace>& place) {
    // Removing the key takes its level and centre with it, so a place from an earlier keep does
    // not come back.
    if (!place) {
        s.remove(key);
        return;
    }
    s.setValue(key + QStringLiteral("/level"), place->level);
    s.setValue(key + QStringLiteral("/centre"), place->centre);
}

std::optional<ViewPlace> read_place(const QSettings& s, const QString& key) {
    if (!s.contains(key + QStringLiteral("/level"))) return std::nullopt;
    bool ok = false;
    const int level = s.value(key + QStringLiteral("/level")).toInt(&ok);
    const QPointF centre = s.value(key + QStringLiteral("/centre")).toPointF();
    // A level that is no number drops the whole place, rather than showing the centre at level 0.
    if (!ok) return std::nullopt;
    return ViewPlace{level, centre};
}

void write_window(QSettings& s, const SceneryLayout& layout) {
    s.setValue(QStringLiteral("geometry"), layout.geometry);
    s.setValue(QStringLiteral("state"), layout.state);
    s.setValue(QStringLiteral("side_by_side"), layout.side_by_side);
}

void read_window(const QSettings& s, SceneryLayout& layout) {
    layout.geometry = s.value(QStringLiteral("geometry")).toByteArray();
    layout.state = s.value(QStringLiteral("state")).toByteArray();
    layout.side_by_side = s.value(QStringLiteral("side_by_side")).toBool();
}

}  // namespace

std::optional<SceneryLayout> LayoutMemory::of(const QString& folder) const {
    const QString group = group_of(folder);
    // Tested with the full key, before beginGroup puts its prefix before the names.
    if (!m_settings.contains(group + QStringLiteral("/folder"))) return std::nullopt;
    m_settings.beginGroup(group);
    SceneryLayout layout;
    read_window(m_settings, layout);
    layout.textures_shown = m_settings.value(QStringLiteral("textures_shown")).toBool();
    layout.objects = read_place(m_settings, QStringLiteral("objects"));
    layout.textures = read_place(m_settings, QStringLiteral("textures"));
    layout.textures_beneath = m_settings.value(QStringLiteral("textures_beneath")).toBool();
    layout.cell_colours = m_settings.value(QStringLiteral("cell_colours")).toString();
    m_settings.endGroup();
    return layout;
}

std::optional<SceneryLayout> LayoutMemory::last() const {
    if (!m_settings.contains(kLast + QStringLiteral("/state"))) return std::nullopt;
    m_settings.beginGroup(kLast);
    SceneryLayout layout;
    read_window(m_settings, layout);
    m_settings.endGroup();
    return layout;
}

void LayoutMemory::keep(const QString& folder, const SceneryLayout& layout) {
    m_settings.beginGroup(kLast);
    write_window(m_settings, layout);
    m_settings.endGroup();
    if (folder.isEmpty()) return;
    const QString group = group_of(folder);
    m_settings.beginGroup(group);
    m_settings.setValue(QStringLiteral("folder"), QDir::cleanPath(QDir(folder).absolutePath()));
    m_settings.setValue(QStringLiteral("kept"), QDateTime::currentDateTimeUtc());
    write_window(m_settings, layout);
    m_settings.setValue(QStringLiteral("textures_shown"), layout.textures_shown);
    write_place(m_settings, QStringLiteral("objects"), layout.objects);
    write_place(m_settings, QStringLiteral("textures"), layout.textures);
    m_settings.setValue(QStringLiteral("textures_beneath"), layout.textures_beneath);
    m_settings.setValue(QStringLiteral("cell_colours"), layout.cell_colours);
    m_settings.endGroup();

    // The sceneries not opened for longest make room.
    m_settings.beginGroup(kSceneries);
    // Newest first, so that the entries from index kLimit on are the ones to go: with 41 groups
    // only index 40, the oldest, is removed. The names from childGroups() are relative to
    // kSceneries, which is why the group stays open until the removals are done.
    std::vector<std::pair<QDateTime, QString>> kept;
    for (const QString& key : m_settings.childGroups())
        kept.emplace_back(m_settings.value(key + QStringLiteral("/kept")).toDateTime(), key);
    std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = kLimit; i < kept.size(); ++i) m_settings.remove(kept[i].second);
    m_settings.endGroup();
}

bool LayoutMemory::reopen_last() const { return m_settings.value(kReopen).toBool(); }

void LayoutMemory::set_reopen_last(bool on) { m_settings.setValue(kReopen, on); }
