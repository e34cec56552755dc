#pragma once
// Draws a SceneModel as a Camera sees it, with OpenGL 3.3 core, into the
// framebuffer bound when draw() is called. Every call needs the context the
// renderer was made in to be current.
//
// Nothing is drawn cell by cell on the CPU: the ground is one quad whose
// pixels look their cell's value up in a texture, and each tile's mesh is
// drawn once per tile for all the visible cells that hold it (instanced).
// Each frame the renderer walks the object map's blocks and draws each
// with less the farther it is (its level of detail): a block outside the
// view is skipped; a near one draws its meshes; a farther one shows each
// cell's tile as a picture seen from the eye's direction (the picture
// atlas), which the ground's own pixels draw, with no triangle of their
// own; a far one only its lights over its tiles seen from above on the
// ground; one farther still only its ground. The sun shades every part;
// with shadows on, the near meshes cast theirs through a shadow map and the
// pictured tiles theirs through their pictures seen from the sun. The edit
// of a cell costs the upload of its ground value and finding its block's
// tiles again.
//
// Frames are drawn multisampled where the context allows it (Options), and
// resolved into the framebuffer they were meant for.
#include "view3d/camera/camera.h"
#include "view3d/render/gl_api.h"
#include "view3d/render/multisample_buffer.h"
#include "view3d/render/picture_atlas.h"
#include "view3d/render/shadow_map.h"
#include "view3d/scene/scene_model.h"

#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct FrameStats {
    long long triangles = 0;  // ground and meshes
    long long points = 0;     // lights
    long long pictured = 0;   // cells drawn as a picture of their tile
    long long shadow_triangles = 0;
    int draw_calls = 0;
    int object_blocks = 0;   // blocks drawn with their meshes
    int picture_blocks = 0;  // blocks drawn as pictures of their tiles
    int light_blocks = 0;    // blocks drawn with their lights only
    int samples = 0;         // samples a pixel (below 2: no multisampling)
};

class SceneRenderer {
public:
    // How near a block must be, in pixels a cell edge covers on the screen
    // at the block's nearest point, for its meshes, its objects at all (as
    // pictures of its tiles beyond kMeshPixels), or only its lights, to be
    // drawn.
    static constexpr float kMeshPixels = 16.0f;
    static constexpr float kObjectPixels = 4.0f;
    static constexpr float kLightPixels = 1.5f;
    // Texels a side of the shadow map at most, and texels a world unit
    // where its box is small enough.
    static constexpr int kShadowSide = 2048;
    static constexpr float kShadowDetail = 32.0f;

    struct Options {
        bool objects = true;        // false: the ground alone
        int highlight_tile = 0;     // cell value whose objects stand out (0: none)
        int highlight_object = -1;  // with highlight_tile, only its object of this row
        QRgb sky = 0xffb4c8dcu;
        bool shadows = true;      // the objects cast shadows
        bool multisample = true;  // smooth edges, where the context has multisampling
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
    // Samples a pixel multisampling gives here (below 2: none).
    int samples() const { return m_multisample.samples(); }
    // How far from the eye objects are drawn in a picture `height` pixels
    // high, with a vertical field of view of `fov` degrees.
    static float object_reach(float fov, int height);
    // The near and far planes draw() uses for `scene` seen from `camera`.
    static std::pair<float, float> depth_range(const SceneModel& scene, const Camera& camera);

    // The cells the last frame drew, per cell value: with their meshes, and
    // as pictures (each column | row << 16).
    const std::vector<std::uint32_t>& mesh_cells(int value) const { return m_full[std::size_t(value & 255)]; }
    const std::vector<std::uint32_t>& pictured_cells(int value) const { return m_pictured[std::size_t(value & 255)]; }

private:
    struct Program {
        GLuint id = 0;
        GLint view_projection = -1, view = -1, projection = -1, sun = -1, sun_eye = -1, eye = -1;
        GLint highlight = -1, highlight_colour = -1, highlight_object = -1, point_size = -1;
        GLint ambient = -1, diffuse = -1, shadowed = -1, near_matrix = -1, eye_to_world = -1;
        GLint look_forward = -1, look_right = -1, look_up = -1, sun_forward = -1, sun_right = -1, sun_up = -1;
        GLint pixels_at_one = -1, top = -1;
    };
    struct Range {
        GLint first = 0;
        GLsizei count = 0;
    };
    // Where the frame's cells of each tile start in the instance buffer.
    struct Instances {
        std::array<std::size_t, 256> full{}, lights{};
    };
    // What a tile's meshes are drawn with: the camera's matrices.
    struct Eye {
        QMatrix4x4 view, projection, view_projection;
    };
    // What a tile's picture shows, cell-local: the middle of its box, the
    // radius of the sphere around it, and half the side of the square it
    // fills seen along a direction.
    struct PictureFrame {
        QVector3D centre;
        float radius = 0, half = 0;
    };

    Program make_program(const char* vertex, const char* fragment, const char* name);
    // The ground's program with the parts `parts` names (GroundPart bits),
    // made when first asked for.
    enum GroundPart : unsigned { tops = 1, near_shadows = 2, pictures = 4, picture_shadows = 8 };
    const Program& ground_program(unsigned parts);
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
    Instances upload_instances();
    void upload_lights(const SceneModel& scene);
    void set_instances(GLuint vao, std::size_t first_instance);
    void set_highlight(const Program& p, int value, const Options& options);
    // The meshes of `count` cells of tile `value` from instance `first`.
    void draw_meshes(int value, std::size_t first, GLsizei count, const Eye& eye, bool shadowed, const Options& options,
                     FrameStats& stats);
    void draw_lights(const Eye& eye, const Camera& camera, QSize size, const Options& options, FrameStats& stats);
    void draw_ground(const Eye& eye, const Camera& camera, QSize size, bool shadowed, const Options& options,
                     FrameStats& stats);
    void bind_textures();

    // The tiles' pictures (scene_renderer_pictures.cpp).
    static PictureFrame picture_frame(const TileMesh& mesh, const Camera& direction);
    // A camera looking along the sun's rays.
    static Camera sun_direction();
    // How high the tile's triangles and spheres reach.
    static float standing_top(const TileMesh& mesh);
    // The pictures of the tiles the frame draws as pictures, from the
    // camera's direction and, with shadows, from the sun's; and the table
    // the ground reads them with.
    void draw_pictures(const SceneModel& scene, const Camera& camera, bool shadows, FrameStats& stats);
    void draw_tile_picture(const SceneModel& scene, int value, const Camera& direction, FrameStats& stats);
    void upload_picture_table(const SceneModel& scene, bool shadows);
    // The near meshes seen from the sun (scene_renderer_shadows.cpp).
    void draw_shadows(const Instances& at, FrameStats& stats);

    const GlApi& m_gl;
    QString m_error;
    std::array<Program, 16> m_ground{};
    Program m_solid, m_sphere, m_light, m_solid_depth, m_sphere_depth;
    GLuint m_ground_vao = 0, m_ground_buffer = 0;
    GLuint m_values = 0, m_looks = 0, m_swatches = 0;
    QSize m_values_size;
    // The object map's values, how each block is drawn this frame (0 its
    // tiles from above, 1 its meshes, 2 its pictures), and the tiles seen
    // from above, for the far cells.
    GLuint m_object_values = 0, m_blocks_drawn = 0, m_tops = 0;
    QSize m_object_values_size;
    std::vector<std::uint8_t> m_drawn;
    GLuint m_solid_vao = 0, m_sphere_vao = 0, m_light_vao = 0;
    GLuint m_solid_buffer = 0, m_sphere_buffer = 0, m_light_buffer = 0, m_instance_buffer = 0;
    std::array<Range, 256> m_solid_ranges{}, m_sphere_ranges{};
    std::uint64_t m_scene_id = 0;  // the scene last drawn
    std::uint64_t m_seen_revision = 0;
    // The cells to draw this frame, per tile: with their meshes, as
    // pictures, or with their lights alone; and how far the meshes reach.
    std::array<std::vector<std::uint32_t>, 256> m_full, m_pictured, m_lights_only;
    QVector3D m_full_lo, m_full_hi;
    std::vector<std::uint32_t> m_instances;
    std::vector<PointVertex> m_frame_lights;
    // The tiles' pictures from the eye's direction and from the sun's, and
    // what the ground needs of each (two texels a value and direction).
    PictureAtlas m_view_atlas{m_gl};
    PictureAtlas m_sun_atlas{m_gl};
    GLuint m_picture_table = 0;
    bool m_pictures_ready = false;  // this frame's pictures can be read
    float m_pictures_top = 0;       // the highest standing_top() of the pictured tiles
    // The tiles changed since the atlases' pictures were drawn.
    bool m_view_atlas_stale = true, m_sun_atlas_stale = true;
    // Each tile's lights at cell (0, 0), for its pictures.
    GLuint m_picture_light_buffer = 0, m_picture_light_vao = 0;
    ShadowMap m_near_shadow{m_gl, kShadowSide, kShadowDetail};
    MultisampleBuffer m_multisample{m_gl};
};
