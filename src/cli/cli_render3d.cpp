/*
 * Draws a scenery in 3D into an image and saves it. The scene is filled first (object map, tiles,
 * swatches, texture map), the camera is then placed from that scene, and only after this is the
 * OpenGL renderer created. Trouble with tiles, swatches or the texture map becomes a warning and
 * the drawing goes on, while a failure of the object map, the renderer, the drawing or the saving
 * ends the run with an error.
 */
#include "cli/cli_render3d.h"

#include "cli/cli_command.h"
#include "view3d/render/first_view.h"
#include "view3d/render/scene_picture.h"
#include "view3d/scene/scenery_files.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace cli {

std::optional<QVector3D> parse_point(const QString& text) {
    // Empty parts are kept by split, so "1,,2" has three parts and fails at the conversion, while
    // "1,2" fails the count.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) return std::nullopt;
    QVector3D p;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const float v = parts[i].trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        p[i] = v;
    }
    return p;
}

CommandResult render_3d_picture(const Render3dRequest& request) {
    CommandResult result;
    QString error;
    const std::unique_ptr<SceneryMap> objects = load_scenery_map(request.map_path, &error);
    if (!objects) {
        result.error = as_given(error, request.map_path);
        result.code = kExitProblems;
        return result;
    }
    const QString folder = QFileInfo(request.map_path).absolutePath();
    SceneModel scene;
    // The scene is given addresses inside `objects`, which therefore has to live until the picture
    // is drawn; the same goes for `texture` below.
    scene.set_object_map(&objects->grid, &objects->file);
    result.warnings << load_scenery_tiles(scene, folder).problems << load_scenery_swatches(scene, folder);
    QString texture_error;
    const std::unique_ptr<SceneryMap> texture = load_texture_map(folder, &texture_error);
    // The message and the map are tested apart: no map and no message means a scenery drawn
    // without a texture map and without a warning.
    if (!texture_error.isEmpty()) result.warnings << texture_error;
    if (texture) scene.set_texture_map(&texture->grid, &texture->file);

    Camera camera;
    camera.fov = request.fov;
    place_first_view(camera, scene, request.size);
    if (request.eye || request.at) {
        // The opening view fills in the missing point. With only --at, the eye steps back from it
        // against the view direction: at (5,0,0), forward (0,0,-1) and distance 10 give the eye
        // (5,0,10). With only --eye, the camera turns to the opening view's centre.
        const QVector3D at = request.at.value_or(camera.centre());
        const QVector3D eye = request.eye.value_or(at - camera.forward() * camera.distance);
        if (eye == at) {
            result.error = CliText::tr("--eye and --at are the same point: there is no direction to look in");
            result.code = kExitUsage;
            return result;
        }
        camera.look_at(eye, at);
    }

    const std::unique_ptr<PictureRenderer> renderer = PictureRenderer::create(&error);
    if (!renderer) {
        result.error = CliText::tr(
                           "render3d needs OpenGL 3.3, which cannot be had here (%1); "
                           "on a machine without a GPU, Mesa's EGL and llvmpipe drivers give it")
                           .arg(error);
        result.code = kExitProblems;
        return result;
    }
    const QImage picture = renderer->render(scene, camera, request.size, {}, nullptr, &error);
    if (picture.isNull()) {
        result.error = error;
        result.code = kExitProblems;
        return result;
    }
    if (!save_picture(picture, request.output, &error)) {
        result.error = as_given(error, request.output);
        result.code = kExitProblems;
    }
    return result;
}

}  // namespace cli
