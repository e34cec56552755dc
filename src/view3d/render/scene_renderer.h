#pragma once
// Draws a SceneModel as a Camera sees it, with OpenGL 3.3 core, into the
// framebuffer bound when draw() is called. Every call needs the context the
// renderer was made in to be current.
//
// Nothing is drawn cell by cell on the CPU: the ground is one quad whose
// pixels look their cell's value up in a texture, and each tile's mesh is
// drawn once per tile for all the visible cells that hold it (instanced).
// Each frame the renderer walks the object map's blocks: a block outside
// the view is skipped; a near one draws its objects; a far one only its
// lights; one farther still only its ground. The edit of a cell costs the
// upload of its ground value and finding its block's tiles again.
#include "view3d/camera/camera.h"
#include "view3d/render/gl_api.h"
#include "view3d/scene/scene_model.h"

#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct FrameStats {
    long long triangles = 0;  // ground and objects
    long long points = 0;     // lights
    int draw_calls = 0;
    int object_blocks = 0;  // blocks drawn with their objects
    int light_blocks = 0;   // blocks drawn with their lights only
};

class SceneRenderer {
public:
    // How near a block must be, in pixels a cell edge covers on the screen
    // at the block's nearest point, for its objects, or only its lights, to
    // be drawn.
    static constexpr float kObjectPixels = 4.0f;
    static constexpr float kLightPixels = 1.5f;

    struct Options {
        bool objects = true;        // false: the ground alone
        int highlight_tile = 0;     // cell value whose objects stand out (0: none)
        int highlight_object = -1;  // with highlight_tile, only its object of this row
        QRgb sky = 0xffb4c8dcu;
    };

    // Compiles the programs; see ok() and error().
    explicit SceneRenderer(const GlApi& gl);
    // The context must be current.
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

    // Brings the textures and meshes up to date with `scene` (what draw()
    // does first), and finds the tiles of its changed blocks again.
    void update(SceneModel& scene);
    // Draws the scene into the bound framebuffer of `size` pixels.
    FrameStats draw(SceneModel& scene, const Camera& camera, QSize size, const Options& options);
    // The near and far planes draw() uses for `scene` seen from `camera`.
    static std::pair<float, float> depth_range(const SceneModel& scene, const Camera& camera);

private:
    struct Program {
        GLuint id = 0;
        GLint view_projection = -1, view = -1, projection = -1, sun = -1, sun_eye = -1, eye = -1;
        GLint highlight = -1, highlight_colour = -1, point_size = -1, light = -1, merge = -1;
    };
    struct Range {
        GLint first = 0;
        GLsizei count = 0;
    };
    Program make_program(const char* vertex, const char* fragment, const char* name);
    void upload_ground(SceneModel& scene, const SceneModel::Changes& changes);
    void upload_meshes(const SceneModel& scene);
    void upload_objects(const SceneModel& scene, const QRect& cells);
    void upload_tops(const SceneModel& scene);
    // A texture array of `layers` square layers of `side` texels, four bytes
    // each (`layer(i)`: nullptr for a clear one), with all its mipmap levels.
    void upload_layers(GLuint texture, int side, int layers,
                       const std::function<const std::uint8_t*(int layer)>& layer);
    void gather(SceneModel& scene, const Camera& camera, const QMatrix4x4& view_projection, QSize size,
                FrameStats& stats);
    void set_instances(GLuint vao, std::size_t first_instance);
    void set_highlight(const Program& p, int value, const Options& options);

    const GlApi& m_gl;
    QString m_error;
    Program m_ground, m_solid, m_sphere, m_light;
    GLuint m_ground_vao = 0, m_ground_buffer = 0;
    GLuint m_values = 0, m_looks = 0, m_swatches = 0;
    QSize m_values_size;
    // The object map's values, which blocks draw their objects this frame,
    // and the tiles seen from above, for the far cells.
    GLuint m_object_values = 0, m_blocks_drawn = 0, m_tops = 0;
    QSize m_object_values_size;
    std::vector<std::uint8_t> m_drawn;
    GLuint m_solid_vao = 0, m_sphere_vao = 0, m_light_vao = 0;
    GLuint m_solid_buffer = 0, m_sphere_buffer = 0, m_light_buffer = 0, m_instance_buffer = 0;
    std::array<Range, 256> m_solid_ranges{}, m_sphere_ranges{}, m_light_ranges{};
    std::array<int, 256> m_mesh_triangles{};
    std::uint64_t m_scene_id = 0;  // the scene last drawn
    std::uint64_t m_seen_revision = 0;
    // The cells to draw this frame, per tile: with all their objects, or
    // with their lights alone.
    std::array<std::vector<std::uint32_t>, 256> m_full, m_lights_only;
    std::vector<std::uint32_t> m_instances;
};
