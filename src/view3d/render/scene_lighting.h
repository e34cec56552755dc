#pragma once
// The light the 3D view draws in, shared by the renderer's parts.
#include <QVector3D>

namespace scene_lighting {

// Towards the sun: in the south-west, 40 degrees high, so that from the
// south the lit faces show and the shadows fall beside what casts them.
inline const QVector3D kSun = QVector3D(-0.54f, 0.54f, 0.64f).normalized();
// The ground's light: lit, as bright as it ever was; in shadow, the
// ambient part alone.
inline constexpr float kGroundAmbient = 0.55f;
inline constexpr float kGroundSun = 0.35f;
// The colour a highlighted tile's objects are mixed with.
inline const QVector3D kHighlight(1.0f, 0.2f, 0.2f);

}  // namespace scene_lighting
