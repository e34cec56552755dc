/*
 * Reads and writes the two view switches through QSettings, both directions using the same keys
 * and store.
 */
#include "view3d/window/view3d_settings.h"

#include <QSettings>

namespace {
const QString kShadows = QStringLiteral("view3d/shadows");
const QString kSmoothEdges = QStringLiteral("view3d/smooth_edges");

// QSettings cannot be copied; returning the temporary directly works by guaranteed elision.
QSettings settings() { return QSettings(QStringLiteral("Groundloom"), QStringLiteral("Groundloom")); }
}  // namespace

View3DSettings view3d_settings() {
    const QSettings s = settings();
    View3DSettings v;
    // The struct's own initialisers serve as defaults for missing keys.
    v.shadows = s.value(kShadows, v.shadows).toBool();
    v.smooth_edges = s.value(kSmoothEdges, v.smooth_edges).toBool();
    return v;
}

void save_view3d_settings(const View3DSettings& v) {
    QSettings s = settings();
    s.setValue(kShadows, v.shadows);
    s.setValue(kSmoothEdges, v.smooth_edges);
}
