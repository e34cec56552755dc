#include "view3d/render/scene_renderer.h"

#include "view3d/render/shaders.h"

#include <QImage>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

// The ground's program finds a cell's block by dividing by eight.
static_assert(SceneModel::kBlockSide == 8);

namespace {

// Swatches as the palette pictures them.
constexpr int kSwatchSide = 40;
// Towards the sun: in the south-west, 40 degrees high, so that from the
// south the lit faces show and the shadows fall beside what casts them.
const QVector3D kSun = QVector3D(-0.54f, 0.54f, 0.64f).normalized();
// The ground's light: lit, as bright as it ever was; in shadow, the
// ambient part alone.
constexpr float kGroundAmbient = 0.55f;
constexpr float kGroundSun = 0.35f;
const QVector3D kHighlight(1.0f, 0.2f, 0.2f);
// How far a point looking up a shadow map is first moved towards the sun,
// in texels of the map: the near one's casters are the meshes themselves,
// the far one's lie a sphere's radius above the ground.
constexpr float kNearBias = 1.5f;
constexpr float kFarBias = 2.0f;

void* offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

QVector3D rgb(QRgb c) { return {qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f}; }

}  // namespace

SceneRenderer::SceneRenderer(const GlApi& gl) : m_gl(gl) {
    m_ground = make_program(shaders::ground_vertex, shaders::ground_fragment, "ground");
    m_solid = make_program(shaders::solid_vertex, shaders::solid_fragment, "solid");
    m_sphere = make_program(shaders::sphere_vertex, shaders::sphere_fragment, "sphere");
    m_light = make_program(shaders::light_vertex, shaders::light_fragment, "light");
    m_sprite = make_program(shaders::sprite_vertex, shaders::sprite_fragment, "sprite");
    m_solid_depth = make_program(shaders::solid_depth_vertex, shaders::depth_fragment, "solid shadow");
    m_sphere_depth = make_program(shaders::sphere_depth_vertex, shaders::sphere_depth_fragment, "sphere shadow");
    m_sprite_depth = make_program(shaders::sprite_depth_vertex, shaders::sprite_depth_fragment, "sprite shadow");
    if (!ok()) return;

    GLuint buffers[5];
    m_gl.GenBuffers(5, buffers);
    m_ground_buffer = buffers[0];
    m_solid_buffer = buffers[1];
    m_sphere_buffer = buffers[2];
    m_light_buffer = buffers[3];
    m_instance_buffer = buffers[4];
    GLuint arrays[5];
    m_gl.GenVertexArrays(5, arrays);
    m_ground_vao = arrays[0];
    m_solid_vao = arrays[1];
    m_sphere_vao = arrays[2];
    m_light_vao = arrays[3];
    m_sprite_vao = arrays[4];
    GLuint textures[6];
    m_gl.GenTextures(6, textures);
    m_values = textures[0];
    m_looks = textures[1];
    m_swatches = textures[2];
    m_object_values = textures[3];
    m_blocks_drawn = textures[4];
    m_tops = textures[5];

    m_gl.BindVertexArray(m_ground_vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_ground_buffer);
    m_gl.EnableVertexAttribArray(0);
    m_gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), offset(0));

    m_gl.BindVertexArray(m_solid_vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_solid_buffer);
    m_gl.EnableVertexAttribArray(0);
    m_gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, position)));
    m_gl.EnableVertexAttribArray(1);
    m_gl.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), offset(offsetof(MeshVertex, normal)));
    m_gl.EnableVertexAttribArray(2);
    m_gl.VertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                             offset(offsetof(MeshVertex, colour)));
    m_gl.EnableVertexAttribArray(3);
    m_gl.VertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(MeshVertex), offset(offsetof(MeshVertex, object)));

    m_gl.BindVertexArray(m_sphere_vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_sphere_buffer);
    m_gl.EnableVertexAttribArray(0);
    m_gl.VertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(SphereCorner), offset(offsetof(SphereCorner, centre)));
    m_gl.EnableVertexAttribArray(1);
    m_gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SphereCorner), offset(offsetof(SphereCorner, corner)));
    m_gl.EnableVertexAttribArray(2);
    m_gl.VertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SphereCorner),
                             offset(offsetof(SphereCorner, colour)));
    m_gl.EnableVertexAttribArray(3);
    m_gl.VertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(SphereCorner), offset(offsetof(SphereCorner, object)));

    m_gl.BindVertexArray(m_light_vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_light_buffer);
    m_gl.EnableVertexAttribArray(0);
    m_gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PointVertex), offset(offsetof(PointVertex, position)));
    m_gl.EnableVertexAttribArray(1);
    m_gl.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PointVertex),
                             offset(offsetof(PointVertex, colour)));
    m_gl.EnableVertexAttribArray(2);
    m_gl.VertexAttribIPointer(2, 1, GL_UNSIGNED_INT, sizeof(PointVertex), offset(offsetof(PointVertex, object)));

    // The cell column and row of each instance, from the instance buffer.
    for (const GLuint vao : {m_solid_vao, m_sphere_vao, m_light_vao, m_sprite_vao}) {
        m_gl.BindVertexArray(vao);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instance_buffer);
        m_gl.EnableVertexAttribArray(4);
        m_gl.VertexAttribPointer(4, 2, GL_UNSIGNED_SHORT, GL_FALSE, 4, offset(0));
        m_gl.VertexAttribDivisor(4, 1);
    }
    m_gl.BindVertexArray(0);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);

    for (const GLuint t : {m_values, m_looks, m_object_values, m_blocks_drawn}) {
        m_gl.BindTexture(GL_TEXTURE_2D, t);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    for (const GLuint t : {m_swatches, m_tops}) {
        m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, t);
        m_gl.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        m_gl.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        m_gl.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        m_gl.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, 0);
    // One flag a block of the object map: its objects are drawn this frame.
    m_drawn.assign(std::size_t(SceneModel::kBlocksPerSide) * SceneModel::kBlocksPerSide, 0);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_gl.BindTexture(GL_TEXTURE_2D, m_blocks_drawn);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, SceneModel::kBlocksPerSide, SceneModel::kBlocksPerSide, 0,
                    GL_RED_INTEGER, GL_UNSIGNED_BYTE, m_drawn.data());
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

SceneRenderer::~SceneRenderer() {
    if (!m_gl.DeleteProgram) return;
    for (const Program* p :
         {&m_ground, &m_solid, &m_sphere, &m_light, &m_sprite, &m_solid_depth, &m_sphere_depth, &m_sprite_depth})
        if (p->id) m_gl.DeleteProgram(p->id);
    if (!m_ground_buffer) return;
    const GLuint buffers[5] = {m_ground_buffer, m_solid_buffer, m_sphere_buffer, m_light_buffer, m_instance_buffer};
    m_gl.DeleteBuffers(5, buffers);
    const GLuint arrays[5] = {m_ground_vao, m_solid_vao, m_sphere_vao, m_light_vao, m_sprite_vao};
    m_gl.DeleteVertexArrays(5, arrays);
    const GLuint textures[6] = {m_values, m_looks, m_swatches, m_object_values, m_blocks_drawn, m_tops};
    m_gl.DeleteTextures(6, textures);
}

SceneRenderer::Program SceneRenderer::make_program(const char* vertex, const char* fragment, const char* name) {
    Program p;
    if (!ok()) return p;
    auto compile = [&](GLenum kind, const char* source) -> GLuint {
        const GLuint s = m_gl.CreateShader(kind);
        m_gl.ShaderSource(s, 1, &source, nullptr);
        m_gl.CompileShader(s);
        GLint done = 0;
        m_gl.GetShaderiv(s, GL_COMPILE_STATUS, &done);
        if (!done) {
            char log[1024] = {};
            m_gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
            m_error =
                QStringLiteral("the %1 program did not compile: %2").arg(QLatin1String(name), QString::fromLatin1(log));
            m_gl.DeleteShader(s);
            return 0;
        }
        return s;
    };
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment) : 0;
    if (!fs) {
        if (vs) m_gl.DeleteShader(vs);
        return p;
    }
    p.id = m_gl.CreateProgram();
    m_gl.AttachShader(p.id, vs);
    m_gl.AttachShader(p.id, fs);
    m_gl.LinkProgram(p.id);
    m_gl.DeleteShader(vs);
    m_gl.DeleteShader(fs);
    GLint linked = 0;
    m_gl.GetProgramiv(p.id, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[1024] = {};
        m_gl.GetProgramInfoLog(p.id, sizeof log, nullptr, log);
        m_error = QStringLiteral("the %1 program did not link: %2").arg(QLatin1String(name), QString::fromLatin1(log));
        m_gl.DeleteProgram(p.id);
        p.id = 0;
        return p;
    }
    auto at = [&](const char* uniform) { return m_gl.GetUniformLocation(p.id, uniform); };
    p.view_projection = at("view_projection");
    p.view = at("view");
    p.projection = at("projection");
    p.sun = at("sun");
    p.sun_eye = at("sun_eye");
    p.eye = at("eye");
    p.highlight = at("highlight");
    p.highlight_colour = at("highlight_colour");
    p.point_size = at("point_size");
    p.merge = at("merge");
    p.ambient = at("ambient");
    p.diffuse = at("diffuse");
    p.shadowed = at("shadowed");
    p.near_matrix = at("near_matrix");
    p.far_matrix = at("far_matrix");
    p.eye_to_world = at("eye_to_world");
    p.sprite_centre = at("sprite_centre");
    p.sprite_radius = at("sprite_radius");
    p.pixels_at_one = at("pixels_at_one");
    p.texels_per_unit = at("texels_per_unit");
    p.slot = at("slot");
    m_gl.UseProgram(p.id);
    if (GLint t = at("cell_values"); t >= 0) m_gl.Uniform1i(t, 0);
    if (GLint t = at("looks"); t >= 0) m_gl.Uniform1i(t, 1);
    if (GLint t = at("swatches"); t >= 0) m_gl.Uniform1i(t, 2);
    if (GLint t = at("object_values"); t >= 0) m_gl.Uniform1i(t, 3);
    if (GLint t = at("blocks_drawn"); t >= 0) m_gl.Uniform1i(t, 4);
    if (GLint t = at("tops"); t >= 0) m_gl.Uniform1i(t, 5);
    if (GLint t = at("near_shadow"); t >= 0) m_gl.Uniform1i(t, 6);
    if (GLint t = at("far_shadow"); t >= 0) m_gl.Uniform1i(t, 7);
    if (GLint t = at("sprites"); t >= 0) m_gl.Uniform1i(t, 8);
    m_gl.UseProgram(0);
    return p;
}

// --- keeping up with the scene ----------------------------------------------

void SceneRenderer::update(SceneModel& scene) {
    if (!ok()) return;
    const bool new_scene = scene.id() != m_scene_id;
    if (new_scene || scene.revision() != m_seen_revision) {
        SceneModel::Changes changes = scene.take_changes();
        if (new_scene) {
            changes.ground_look = true;
            changes.tiles.set();
            m_scene_id = scene.id();
        }
        if (new_scene) changes.objects = QRect(0, 0, CellGrid::kSize, CellGrid::kSize);
        upload_ground(scene, changes);
        upload_objects(scene, changes.objects);
        if (changes.tiles.any()) {
            upload_meshes(scene);
            upload_tops(scene);
            m_view_atlas_stale = m_sun_atlas_stale = true;
        }
        m_seen_revision = scene.revision();
    }
    scene.update_blocks();
}

void SceneRenderer::upload_ground(SceneModel& scene, const SceneModel::Changes& changes) {
    const QSize extent = scene.ground_extent();
    QRect rect = changes.ground.intersected(QRect(QPoint(0, 0), extent));
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (changes.ground_look || extent != m_values_size) {
        // The ground quad, the looks of the 256 values, the swatches.
        const float w = float(extent.width()), h = float(extent.height());
        const float quad[12] = {0, 0, w, 0, w, h, 0, 0, w, h, 0, h};
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m_ground_buffer);
        m_gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);

        std::vector<std::uint8_t> looks(256 * 4);
        bool any_swatch = false;
        for (int v = 0; v < 256; ++v) {
            const QRgb c = scene.ground_colour(v);
            const bool swatch = v > 0 && !scene.swatch(v).isNull();
            any_swatch = any_swatch || swatch;
            looks[std::size_t(v * 4 + 0)] = std::uint8_t(qRed(c));
            looks[std::size_t(v * 4 + 1)] = std::uint8_t(qGreen(c));
            looks[std::size_t(v * 4 + 2)] = std::uint8_t(qBlue(c));
            looks[std::size_t(v * 4 + 3)] = swatch ? 255 : 0;
        }
        m_gl.BindTexture(GL_TEXTURE_2D, m_looks);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, looks.data());

        m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, m_swatches);
        m_gl.TexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kSwatchSide, kSwatchSide, any_swatch ? 256 : 1, 0, GL_RGBA,
                        GL_UNSIGNED_BYTE, nullptr);
        if (any_swatch) {
            for (int v = 1; v < 256; ++v) {
                const QImage& s = scene.swatch(v);
                if (s.isNull()) continue;
                QImage texels = s.convertToFormat(QImage::Format_RGBA8888);
                if (texels.size() != QSize(kSwatchSide, kSwatchSide))
                    texels = texels.scaled(kSwatchSide, kSwatchSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                m_gl.TexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, v, kSwatchSide, kSwatchSide, 1, GL_RGBA,
                                   GL_UNSIGNED_BYTE, texels.constBits());
            }
        }
        m_gl.GenerateMipmap(GL_TEXTURE_2D_ARRAY);
        m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, 0);

        m_gl.BindTexture(GL_TEXTURE_2D, m_values);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, std::max(extent.width(), 1), std::max(extent.height(), 1), 0,
                        GL_RED_INTEGER, GL_UNSIGNED_BYTE, nullptr);
        m_values_size = extent;
        rect = QRect(QPoint(0, 0), extent);
    }
    if (rect.isEmpty()) {
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    std::vector<std::uint8_t> values(std::size_t(rect.width()) * std::size_t(rect.height()));
    std::size_t k = 0;
    for (int r = rect.top(); r <= rect.bottom(); ++r)
        for (int c = rect.left(); c <= rect.right(); ++c) values[k++] = std::uint8_t(scene.ground_value(c, r));
    m_gl.BindTexture(GL_TEXTURE_2D, m_values);
    m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, rect.left(), rect.top(), rect.width(), rect.height(), GL_RED_INTEGER,
                       GL_UNSIGNED_BYTE, values.data());
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::upload_meshes(const SceneModel& scene) {
    // Every tile's mesh in one buffer a kind of part, each tile a range.
    std::vector<MeshVertex> solids;
    std::vector<SphereCorner> spheres;
    std::vector<PointVertex> lights;
    for (int v = 0; v < 256; ++v) {
        const TileMesh& mesh = scene.mesh(v);
        m_solid_ranges[std::size_t(v)] = {GLint(solids.size()), GLsizei(mesh.triangles.size())};
        m_sphere_ranges[std::size_t(v)] = {GLint(spheres.size()), GLsizei(mesh.spheres.size())};
        m_light_ranges[std::size_t(v)] = {GLint(lights.size()), GLsizei(mesh.lights.size())};
        m_mesh_triangles[std::size_t(v)] = mesh.triangle_count();
        solids.insert(solids.end(), mesh.triangles.begin(), mesh.triangles.end());
        spheres.insert(spheres.end(), mesh.spheres.begin(), mesh.spheres.end());
        lights.insert(lights.end(), mesh.lights.begin(), mesh.lights.end());
    }
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_solid_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(solids.size() * sizeof(MeshVertex)), solids.data(), GL_STATIC_DRAW);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_sphere_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(spheres.size() * sizeof(SphereCorner)), spheres.data(), GL_STATIC_DRAW);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_light_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(lights.size() * sizeof(PointVertex)), lights.data(), GL_STATIC_DRAW);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);
}

void SceneRenderer::upload_objects(const SceneModel& scene, const QRect& cells) {
    const QSize extent = scene.object_extent();
    QRect rect = cells.intersected(QRect(QPoint(0, 0), extent));
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_gl.BindTexture(GL_TEXTURE_2D, m_object_values);
    if (extent != m_object_values_size) {
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, std::max(extent.width(), 1), std::max(extent.height(), 1), 0,
                        GL_RED_INTEGER, GL_UNSIGNED_BYTE, nullptr);
        m_object_values_size = extent;
        rect = QRect(QPoint(0, 0), extent);
    }
    if (!rect.isEmpty()) {
        std::vector<std::uint8_t> values(std::size_t(rect.width()) * std::size_t(rect.height()));
        std::size_t k = 0;
        for (int r = rect.top(); r <= rect.bottom(); ++r)
            for (int c = rect.left(); c <= rect.right(); ++c) values[k++] = std::uint8_t(scene.object_value(c, r));
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, rect.left(), rect.top(), rect.width(), rect.height(), GL_RED_INTEGER,
                           GL_UNSIGNED_BYTE, values.data());
    }
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::upload_tops(const SceneModel& scene) {
    m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, m_tops);
    m_gl.TexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, kTileTopSide, kTileTopSide, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                    nullptr);
    const std::vector<std::uint8_t> clear(std::size_t(kTileTopSide) * kTileTopSide * 4, 0);
    for (int v = 0; v < 256; ++v) {
        const QImage& top = scene.top_picture(v);
        const bool has = !top.isNull() && top.format() == QImage::Format_RGBA8888_Premultiplied &&
                         top.size() == QSize(kTileTopSide, kTileTopSide);
        m_gl.TexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, v, kTileTopSide, kTileTopSide, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                           has ? top.constBits() : clear.data());
    }
    m_gl.GenerateMipmap(GL_TEXTURE_2D_ARRAY);
    m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// --- a frame ----------------------------------------------------------------

namespace {
// Pixels a cell edge covers at distance 1.
float pixels_at_one(float fov, int height) { return float(height) / (2.0f * std::tan(qDegreesToRadians(fov) * 0.5f)); }
}  // namespace

float SceneRenderer::object_reach(float fov, int height) { return pixels_at_one(fov, height) / kObjectPixels; }

std::pair<float, float> SceneRenderer::depth_range(const SceneModel& scene, const Camera& camera) {
    const QSize extent = scene.extent();
    const QVector3D lo(0, 0, std::min(scene.bottom(), 0.0f));
    const QVector3D hi(float(extent.width()), float(extent.height()), std::max(scene.top(), 0.0f));
    float farthest = 0;
    for (int i = 0; i < 8; ++i) {
        const QVector3D corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        farthest = std::max(farthest, (corner - camera.eye).length());
    }
    const float nearest = distance_to_box(camera.eye, lo, hi);
    const float far_plane = std::max(farthest * 1.01f + 1.0f, 2.0f);
    const float near_plane = std::max({nearest * 0.9f, 0.01f, far_plane / 100000.0f});
    return {std::min(near_plane, far_plane * 0.5f), far_plane};
}

void SceneRenderer::gather(SceneModel& scene, const Camera& camera, const QMatrix4x4& view_projection, QSize size,
                           FrameStats& stats) {
    for (auto* lists : {&m_full, &m_sprites, &m_lights_only})
        for (auto& cells : *lists) cells.clear();
    std::fill(m_drawn.begin(), m_drawn.end(), std::uint8_t(0));
    const QVector3D nowhere(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::max());
    m_full_lo = m_sprites_lo = nowhere;
    m_full_hi = m_sprites_hi = -nowhere;
    const Frustum frustum(view_projection);
    const float mesh_distance = pixels_at_one(camera.fov, size.height()) / kMeshPixels;
    const float object_distance = object_reach(camera.fov, size.height());
    const float light_distance = pixels_at_one(camera.fov, size.height()) / kLightPixels;
    const QSize blocks = scene.block_extent();
    const float top = std::max(scene.top(), 0.0f), bottom = std::min(scene.bottom(), 0.0f);
    constexpr int side = SceneModel::kBlockSide;
    auto extend = [](QVector3D& lo, QVector3D& hi, const SceneModel::Block& b) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], b.min[k]);
            hi[k] = std::max(hi[k], b.max[k]);
        }
    };
    for (int by = 0; by < blocks.height(); ++by) {
        for (int bx = 0; bx < blocks.width(); ++bx) {
            // A first look at the block's square of cells, before its tiles
            // are found: far blocks are never looked into.
            const QVector3D square_lo(float(bx * side), float(by * side), bottom);
            const QVector3D square_hi(float(bx * side + side), float(by * side + side), top);
            if (distance_to_box(camera.eye, square_lo, square_hi) > light_distance + 2.0f * side) continue;
            const SceneModel::Block& b = scene.block(bx, by);
            if (b.empty() || !(b.max.x() > b.min.x())) continue;
            if (!frustum.touches(b.min, b.max)) continue;
            const float d = distance_to_box(camera.eye, b.min, b.max);
            const bool full = d <= mesh_distance;
            const bool pictured = !full && d <= object_distance;
            if (!full && !pictured && (d > light_distance || !b.has_lights)) continue;
            auto& lists = full ? m_full : pictured ? m_sprites : m_lights_only;
            if (full) {
                stats.object_blocks += 1;
                extend(m_full_lo, m_full_hi, b);
            } else if (pictured) {
                stats.sprite_blocks += 1;
                extend(m_sprites_lo, m_sprites_hi, b);
            } else {
                stats.light_blocks += 1;
            }
            m_drawn[std::size_t(by) * SceneModel::kBlocksPerSide + std::size_t(bx)] = full ? 1 : pictured ? 2 : 0;
            for (std::size_t i = 0; i < b.values.size(); ++i) {
                auto& cells = lists[b.values[i]];
                for (int k = b.starts[i]; k < b.starts[i + 1]; ++k) {
                    const int local = b.cells[std::size_t(k)];
                    const std::uint32_t col = std::uint32_t(bx * side + local % side);
                    const std::uint32_t row = std::uint32_t(by * side + local / side);
                    cells.push_back(col | (row << 16));
                }
            }
        }
    }
}

SceneRenderer::Instances SceneRenderer::upload_instances() {
    // One instance buffer for the frame: first cell (0, 0), for the tiles'
    // pictures; then per tile the cells drawn with their meshes, those
    // drawn as pictures and those drawn with their lights alone.
    Instances at;
    m_instances.assign(1, 0u);
    for (std::size_t v = 0; v < 256; ++v) {
        at.full[v] = m_instances.size();
        m_instances.insert(m_instances.end(), m_full[v].begin(), m_full[v].end());
        at.sprites[v] = m_instances.size();
        m_instances.insert(m_instances.end(), m_sprites[v].begin(), m_sprites[v].end());
        at.lights[v] = m_instances.size();
        m_instances.insert(m_instances.end(), m_lights_only[v].begin(), m_lights_only[v].end());
    }
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instance_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_instances.size() * 4), m_instances.data(), GL_STREAM_DRAW);
    return at;
}

void SceneRenderer::set_instances(GLuint vao, std::size_t first_instance) {
    m_gl.BindVertexArray(vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instance_buffer);
    m_gl.VertexAttribPointer(4, 2, GL_UNSIGNED_SHORT, GL_FALSE, 4, offset(first_instance * 4));
}

void SceneRenderer::set_highlight(const Program& p, int value, const Options& options) {
    const bool tile = options.highlight_tile > 0 && value == options.highlight_tile;
    m_gl.Uniform1i(p.highlight, !tile ? -1 : options.highlight_object >= 0 ? options.highlight_object : -2);
}

std::pair<QVector3D, float> SceneRenderer::sprite_bounds(const TileMesh& mesh) {
    return {(mesh.bounds.min + mesh.bounds.max) * 0.5f,
            std::max((mesh.bounds.max - mesh.bounds.min).length(), 0.1f) * 0.5f};
}

// --- the parts of a frame ------------------------------------------------------

void SceneRenderer::draw_meshes(int value, std::size_t first, GLsizei count, const Eye& eye, bool shadowed,
                                const Options& options, FrameStats& stats) {
    const std::size_t v = std::size_t(value & 255);
    const Range solid = m_solid_ranges[v], sphere = m_sphere_ranges[v];
    if (!count) return;
    const QMatrix4x4 near_matrix = m_near_shadow.lookup(kNearBias / m_near_shadow.texels_per_unit());
    if (solid.count) {
        // Boxes, ribbons and markers; the view mirrors, so the faces seen
        // from outside turn clockwise on the screen.
        m_gl.Enable(GL_CULL_FACE);
        m_gl.CullFace(GL_BACK);
        m_gl.FrontFace(GL_CW);
        m_gl.UseProgram(m_solid.id);
        m_gl.UniformMatrix4fv(m_solid.view_projection, 1, GL_FALSE, eye.view_projection.constData());
        m_gl.Uniform3f(m_solid.sun, kSun.x(), kSun.y(), kSun.z());
        m_gl.Uniform3f(m_solid.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
        m_gl.Uniform1i(m_solid.shadowed, shadowed ? 1 : 0);
        m_gl.UniformMatrix4fv(m_solid.near_matrix, 1, GL_FALSE, near_matrix.constData());
        set_instances(m_solid_vao, first);
        set_highlight(m_solid, value, options);
        m_gl.DrawArraysInstanced(GL_TRIANGLES, solid.first, solid.count, count);
        stats.triangles += (long long)(solid.count / 3) * count;
        stats.draw_calls += 1;
        m_gl.Disable(GL_CULL_FACE);
    }
    if (sphere.count) {
        m_gl.UseProgram(m_sphere.id);
        const QVector3D sun_eye = eye.view.mapVector(kSun).normalized();
        m_gl.UniformMatrix4fv(m_sphere.view, 1, GL_FALSE, eye.view.constData());
        m_gl.UniformMatrix4fv(m_sphere.projection, 1, GL_FALSE, eye.projection.constData());
        m_gl.UniformMatrix4fv(m_sphere.eye_to_world, 1, GL_FALSE, eye.view.inverted().constData());
        m_gl.Uniform3f(m_sphere.sun_eye, sun_eye.x(), sun_eye.y(), sun_eye.z());
        m_gl.Uniform3f(m_sphere.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
        m_gl.Uniform1i(m_sphere.shadowed, shadowed ? 1 : 0);
        m_gl.UniformMatrix4fv(m_sphere.near_matrix, 1, GL_FALSE, near_matrix.constData());
        set_instances(m_sphere_vao, first);
        set_highlight(m_sphere, value, options);
        m_gl.DrawArraysInstanced(GL_TRIANGLES, sphere.first, sphere.count, count);
        stats.triangles += (long long)(sphere.count / 3) * count;
        stats.draw_calls += 1;
    }
}

void SceneRenderer::draw_tile_picture(const SceneModel& scene, int value, const Camera& direction, FrameStats& stats) {
    // From far away through a narrow field of view: nearly the parallel
    // projection a far cell shows, with the programs of the near ones.
    const auto [centre, radius] = sprite_bounds(scene.mesh(value));
    const float distance = 50.0f * radius;
    Camera camera;
    camera.yaw = direction.yaw;
    camera.pitch = direction.pitch;
    camera.distance = distance;
    camera.fov = float(qRadiansToDegrees(2.0 * std::asin(1.0 / 50.0)));
    camera.eye = centre - camera.forward() * distance;
    Eye eye;
    eye.view = camera.view();
    eye.projection = camera.projection(1.0f, distance - 1.5f * radius, distance + 1.5f * radius);
    eye.view_projection = eye.projection * eye.view;
    draw_meshes(value, 0, 1, eye, false, Options{}, stats);
}

void SceneRenderer::draw_sprite_atlases(const SceneModel& scene, const Camera& camera, bool shadows,
                                        FrameStats& stats) {
    bool any = false;
    for (int v = 1; v < 256; ++v) any = any || (!m_sprites[std::size_t(v)].empty() && !scene.mesh(v).empty());
    if (!any) return;
    Camera sun;
    sun.look_at(kSun * 10.0f, QVector3D(0, 0, 0));
    m_view_atlas.look(camera.yaw, camera.pitch, m_view_atlas_stale);
    m_view_atlas_stale = false;
    if (shadows) {
        m_sun_atlas.look(sun.yaw, sun.pitch, m_sun_atlas_stale);
        m_sun_atlas_stale = false;
    }
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);
    m_gl.DepthMask(GL_TRUE);
    for (int v = 1; v < 256; ++v) {
        if (m_sprites[std::size_t(v)].empty() || scene.mesh(v).empty()) continue;
        if (!m_view_atlas.has(v) && m_view_atlas.begin_slot(v)) draw_tile_picture(scene, v, camera, stats);
        if (shadows && !m_sun_atlas.has(v) && m_sun_atlas.begin_slot(v)) draw_tile_picture(scene, v, sun, stats);
    }
}

void SceneRenderer::draw_shadows(const SceneModel& scene, const Instances& at, FrameStats& stats) {
    bool any_full = false, any_pictured = false;
    for (std::size_t v = 1; v < 256; ++v) {
        any_full = any_full || !m_full[v].empty();
        any_pictured = any_pictured || !m_sprites[v].empty();
    }
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);
    m_gl.Disable(GL_CULL_FACE);
    if (any_full && m_near_shadow.begin(m_full_lo, m_full_hi, kSun, 1.0f)) {
        // The meshes of the near cells, pushed back a little along their
        // slope so that no lit face shadows itself.
        m_gl.Enable(GL_POLYGON_OFFSET_FILL);
        m_gl.PolygonOffset(2.0f, 4.0f);
        const QMatrix4x4 vp = m_near_shadow.view_projection();
        for (int v = 1; v < 256; ++v) {
            const auto n = GLsizei(m_full[std::size_t(v)].size());
            const Range solid = m_solid_ranges[std::size_t(v)], sphere = m_sphere_ranges[std::size_t(v)];
            if (!n) continue;
            if (solid.count) {
                m_gl.UseProgram(m_solid_depth.id);
                m_gl.UniformMatrix4fv(m_solid_depth.view_projection, 1, GL_FALSE, vp.constData());
                set_instances(m_solid_vao, at.full[std::size_t(v)]);
                m_gl.DrawArraysInstanced(GL_TRIANGLES, solid.first, solid.count, n);
                stats.shadow_triangles += (long long)(solid.count / 3) * n;
                stats.draw_calls += 1;
            }
            if (sphere.count) {
                m_gl.UseProgram(m_sphere_depth.id);
                m_gl.UniformMatrix4fv(m_sphere_depth.view, 1, GL_FALSE, m_near_shadow.view().constData());
                m_gl.UniformMatrix4fv(m_sphere_depth.projection, 1, GL_FALSE, m_near_shadow.projection().constData());
                set_instances(m_sphere_vao, at.full[std::size_t(v)]);
                m_gl.DrawArraysInstanced(GL_TRIANGLES, sphere.first, sphere.count, n);
                stats.shadow_triangles += (long long)(sphere.count / 3) * n;
                stats.draw_calls += 1;
            }
        }
        m_gl.Disable(GL_POLYGON_OFFSET_FILL);
    }
    if (any_pictured && m_far_shadow.begin(m_sprites_lo, m_sprites_hi, kSun, 2.0f)) {
        // The far cells: each its tile's outline seen from the sun.
        m_gl.Enable(GL_PROGRAM_POINT_SIZE);
        m_gl.UseProgram(m_sprite_depth.id);
        const QMatrix4x4 vp = m_far_shadow.view_projection();
        m_gl.UniformMatrix4fv(m_sprite_depth.view_projection, 1, GL_FALSE, vp.constData());
        m_gl.Uniform3f(m_sprite_depth.sun, kSun.x(), kSun.y(), kSun.z());
        m_gl.Uniform1f(m_sprite_depth.texels_per_unit, m_far_shadow.texels_per_unit());
        m_gl.ActiveTexture(GL_TEXTURE8);
        m_gl.BindTexture(GL_TEXTURE_2D, m_sun_atlas.texture());
        m_gl.ActiveTexture(GL_TEXTURE0);
        for (int v = 1; v < 256; ++v) {
            const auto n = GLsizei(m_sprites[std::size_t(v)].size());
            if (!n || scene.mesh(v).empty()) continue;
            const auto [centre, radius] = sprite_bounds(scene.mesh(v));
            const QVector4D slot = m_sun_atlas.slot(v);
            m_gl.Uniform3f(m_sprite_depth.sprite_centre, centre.x(), centre.y(), centre.z());
            m_gl.Uniform1f(m_sprite_depth.sprite_radius, radius);
            m_gl.Uniform4f(m_sprite_depth.slot, slot.x(), slot.y(), slot.z(), slot.w());
            set_instances(m_sprite_vao, at.sprites[std::size_t(v)]);
            m_gl.DrawArraysInstanced(GL_POINTS, 0, 1, n);
            stats.draw_calls += 1;
        }
        m_gl.Disable(GL_PROGRAM_POINT_SIZE);
    }
}

void SceneRenderer::draw_sprites(const SceneModel& scene, const Instances& at, const Eye& eye, const Camera& camera,
                                 QSize size, const Options& options, FrameStats& stats) {
    m_gl.Enable(GL_PROGRAM_POINT_SIZE);
    m_gl.UseProgram(m_sprite.id);
    m_gl.UniformMatrix4fv(m_sprite.view_projection, 1, GL_FALSE, eye.view_projection.constData());
    m_gl.Uniform3f(m_sprite.eye, camera.eye.x(), camera.eye.y(), camera.eye.z());
    m_gl.Uniform1f(m_sprite.pixels_at_one, pixels_at_one(camera.fov, size.height()));
    m_gl.Uniform3f(m_sprite.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
    m_gl.ActiveTexture(GL_TEXTURE8);
    m_gl.BindTexture(GL_TEXTURE_2D, m_view_atlas.texture());
    m_gl.ActiveTexture(GL_TEXTURE0);
    for (int v = 1; v < 256; ++v) {
        const auto n = GLsizei(m_sprites[std::size_t(v)].size());
        if (!n || scene.mesh(v).empty() || !m_view_atlas.has(v)) continue;
        const auto [centre, radius] = sprite_bounds(scene.mesh(v));
        const QVector4D slot = m_view_atlas.slot(v);
        m_gl.Uniform3f(m_sprite.sprite_centre, centre.x(), centre.y(), centre.z());
        m_gl.Uniform1f(m_sprite.sprite_radius, radius);
        m_gl.Uniform4f(m_sprite.slot, slot.x(), slot.y(), slot.z(), slot.w());
        m_gl.Uniform1i(m_sprite.highlight, options.highlight_tile > 0 && v == options.highlight_tile ? 1 : 0);
        set_instances(m_sprite_vao, at.sprites[std::size_t(v)]);
        m_gl.DrawArraysInstanced(GL_POINTS, 0, 1, n);
        stats.sprites += n;
        stats.draw_calls += 1;
    }
    m_gl.Disable(GL_PROGRAM_POINT_SIZE);
}

void SceneRenderer::draw_lights(const Instances& at, const Eye& eye, const Camera& camera, QSize size,
                                const Options& options, FrameStats& stats) {
    m_gl.Enable(GL_PROGRAM_POINT_SIZE);
    m_gl.UseProgram(m_light.id);
    m_gl.UniformMatrix4fv(m_light.view_projection, 1, GL_FALSE, eye.view_projection.constData());
    m_gl.Uniform3f(m_light.eye, camera.eye.x(), camera.eye.y(), camera.eye.z());
    m_gl.Uniform1f(m_light.point_size, std::clamp(float(size.height()) / 200.0f, 3.0f, 8.0f));
    m_gl.Uniform3f(m_light.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
    for (int v = 1; v < 256; ++v) {
        const std::size_t k = std::size_t(v);
        const Range r = m_light_ranges[k];
        if (!r.count) continue;
        const auto n = GLsizei(m_full[k].size() + m_sprites[k].size() + m_lights_only[k].size());
        if (!n) continue;
        set_instances(m_light_vao, at.full[k]);
        set_highlight(m_light, v, options);
        m_gl.DrawArraysInstanced(GL_POINTS, r.first, r.count, n);
        stats.points += (long long)r.count * n;
        stats.draw_calls += 1;
    }
    m_gl.Disable(GL_PROGRAM_POINT_SIZE);
}

void SceneRenderer::bind_ground_textures() {
    const std::pair<GLenum, GLuint> textures[] = {
        {GL_TEXTURE_2D, m_values},
        {GL_TEXTURE_2D, m_looks},
        {GL_TEXTURE_2D_ARRAY, m_swatches},
        {GL_TEXTURE_2D, m_object_values},
        {GL_TEXTURE_2D, m_blocks_drawn},
        {GL_TEXTURE_2D_ARRAY, m_tops},
        {GL_TEXTURE_2D, m_near_shadow.texture()},
        {GL_TEXTURE_2D, m_far_shadow.texture()},
    };
    for (std::size_t unit = 0; unit < std::size(textures); ++unit) {
        m_gl.ActiveTexture(GLenum(GL_TEXTURE0 + unit));
        m_gl.BindTexture(textures[unit].first, textures[unit].second);
    }
    m_gl.ActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::draw_ground(const Eye& eye, bool shadowed, const Options& options, FrameStats& stats) {
    // Pushed back a little so that what lies flat on it wins; drawn last,
    // so that what stands on it hides it before its pixels are worked out.
    m_gl.Disable(GL_CULL_FACE);
    m_gl.Enable(GL_POLYGON_OFFSET_FILL);
    m_gl.PolygonOffset(1.0f, 2.0f);
    m_gl.UseProgram(m_ground.id);
    m_gl.UniformMatrix4fv(m_ground.view_projection, 1, GL_FALSE, eye.view_projection.constData());
    m_gl.Uniform1f(m_ground.ambient, kGroundAmbient);
    m_gl.Uniform1f(m_ground.diffuse, kGroundSun);
    m_gl.Uniform1i(m_ground.shadowed, shadowed ? 1 : 0);
    const QMatrix4x4 near_matrix = m_near_shadow.lookup(kNearBias / m_near_shadow.texels_per_unit());
    const QMatrix4x4 far_matrix = m_far_shadow.lookup(kFarBias / m_far_shadow.texels_per_unit());
    m_gl.UniformMatrix4fv(m_ground.near_matrix, 1, GL_FALSE, near_matrix.constData());
    m_gl.UniformMatrix4fv(m_ground.far_matrix, 1, GL_FALSE, far_matrix.constData());
    m_gl.Uniform1i(m_ground.merge, options.objects ? 1 : 0);
    m_gl.Uniform1i(m_ground.highlight,
                   options.highlight_tile > 0 && options.highlight_object < 0 ? options.highlight_tile : -1);
    m_gl.Uniform3f(m_ground.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
    bind_ground_textures();
    m_gl.BindVertexArray(m_ground_vao);
    m_gl.DrawArrays(GL_TRIANGLES, 0, 6);
    m_gl.Disable(GL_POLYGON_OFFSET_FILL);
    stats.triangles += 2;
    stats.draw_calls += 1;
}

FrameStats SceneRenderer::draw(SceneModel& scene, const Camera& camera, QSize size, const Options& options) {
    FrameStats stats;
    if (!ok() || size.isEmpty()) return stats;
    GLint target = 0;
    m_gl.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    update(scene);
    const float aspect = float(size.width()) / float(size.height());
    const auto [near_plane, far_plane] = depth_range(scene, camera);
    Eye eye;
    eye.view = camera.view();
    eye.projection = camera.projection(aspect, near_plane, far_plane);
    eye.view_projection = eye.projection * eye.view;
    m_gl.Disable(GL_BLEND);

    Instances at;
    bool shadowed = false;
    if (options.objects) {
        gather(scene, camera, eye.view_projection, size, stats);
        m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        m_gl.BindTexture(GL_TEXTURE_2D, m_blocks_drawn);
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SceneModel::kBlocksPerSide, SceneModel::kBlocksPerSide,
                           GL_RED_INTEGER, GL_UNSIGNED_BYTE, m_drawn.data());
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        at = upload_instances();
        // What is drawn before the frame: the tiles' pictures, the shadows.
        draw_sprite_atlases(scene, camera, options.shadows, stats);
        if (options.shadows) draw_shadows(scene, at, stats);
        shadowed = options.shadows;
    }

    const bool multisampled = options.multisample && m_multisample.bind(size);
    if (!multisampled) m_gl.BindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    stats.samples = multisampled ? m_multisample.samples() : 0;
    m_gl.Viewport(0, 0, size.width(), size.height());
    const QVector3D sky = rgb(options.sky);
    m_gl.ClearColor(sky.x(), sky.y(), sky.z(), 1.0f);
    m_gl.ClearDepth(1.0);
    m_gl.DepthMask(GL_TRUE);
    m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);

    if (options.objects) {
        bind_ground_textures();
        // Near planes first, then what stands farther, then the ground,
        // each hiding what lies behind it before its pixels are worked out.
        for (int v = 1; v < 256; ++v)
            draw_meshes(v, at.full[std::size_t(v)], GLsizei(m_full[std::size_t(v)].size()), eye, shadowed, options,
                        stats);
        draw_sprites(scene, at, eye, camera, size, options, stats);
        draw_lights(at, eye, camera, size, options, stats);
    }
    if (!m_values_size.isEmpty()) draw_ground(eye, shadowed, options, stats);
    if (multisampled) m_multisample.resolve(GLuint(target));

    m_gl.BindVertexArray(0);
    m_gl.UseProgram(0);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    m_gl.ActiveTexture(GL_TEXTURE0);
    m_gl.Disable(GL_DEPTH_TEST);
    m_gl.Disable(GL_CULL_FACE);
    return stats;
}
