#pragma once
// The demo scenery shipped in examples/demo: an object map with an airfield,
// a town, roads, woods and a pond; a texture map to go with it; the tile
// files its cells name (some in models/), the texture swatches (some in
// graphics/), its materials and rules (scenery.rules) and the mark file
// with the airfield's zone (obj.marks). Everything is computed, so the
// output is the same on every run.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

struct DemoFile {
    QString path;  // relative to the scenery folder, with '/' separators
    QByteArray bytes;
};

// Every file of the demo scenery, in a fixed order.
std::vector<DemoFile> demo_scenery_files();

// Writes every file below `folder`, making sub-folders as needed. False
// (with `error` naming the file and the reason) at the first that fails.
// `warnings` (if given) gets what a save could not keep of a file it
// replaced (its owner or group).
bool write_demo_scenery(const QString& folder, QString* error, QStringList* warnings = nullptr);
