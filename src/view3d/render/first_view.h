#pragma once
// The camera the 3D view opens with, and View > Home goes back to, and
// the one groundloom-cli render3d takes without --eye and --at: the
// middle of what stands on the object map (scene_focus) seen from the
// south, as near as its objects are drawn in a picture of `size` pixels.
#include "view3d/camera/camera.h"
#include "view3d/scene/scene_model.h"

#include <QSize>

void place_first_view(Camera& camera, const SceneModel& scene, QSize size);
