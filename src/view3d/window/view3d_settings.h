#pragma once
// What the 3D view's View menu sets and the next run keeps (QSettings):
// whether the objects cast shadows, and whether edges are smoothed
// (multisampling, where OpenGL has it). Both on at first.
struct View3DSettings {
    bool shadows = true;
    bool smooth_edges = true;
};

View3DSettings view3d_settings();
void save_view3d_settings(const View3DSettings& settings);
