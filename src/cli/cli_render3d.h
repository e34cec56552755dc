#pragma once
// render3d: the 3D view of a scenery drawn to a picture, without the
// editor and without a display.
#include "cli/cli_common.h"

#include <QSize>
#include <QString>
#include <QVector3D>

#include <optional>

namespace cli {

struct Render3dRequest {
    QString map_path;  // the object map; its folder gives tiles, swatches and texture.bmp
    QString output;    // .png or .bmp
    QSize size{960, 540};
    // The eye and the point it looks at, in world coordinates; either
    // left out is taken from the view the 3D view opens on (Home).
    std::optional<QVector3D> eye;
    std::optional<QVector3D> at;
    float fov = 50;  // vertical, degrees
};

inline constexpr float kMinFov = 1;
inline constexpr float kMaxFov = 170;

// Draws and writes the picture. Tiles or swatches that do not read are
// warnings; a map that does not read, or no OpenGL, an error.
CommandResult render_3d_picture(const Render3dRequest& request);

// "X,Y,Z": three finite numbers.
std::optional<QVector3D> parse_point(const QString& text);

}  // namespace cli
