#pragma once
// Where the 3D view looks first: the heart of what stands on the object
// map, so that a scenery whose tiles lie off its centre opens on them.
#include "view3d/scene/scene_model.h"

#include <QVector3D>

// Cells a side of the squares scene_focus() compares.
inline constexpr int kFocusSquare = 32;

// The middle, on the ground, of the square of kFocusSquare cells (on a
// grid of such squares) that holds the most cells whose tile has objects;
// of several as full, the one nearest the mean of those cells. The middle
// of the ground when no cell has objects.
QVector3D scene_focus(const SceneModel& scene);
