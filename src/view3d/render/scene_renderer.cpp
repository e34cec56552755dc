/*
 * Draws a scene in three bands of distance: near blocks of cells with their tiles' meshes, farther
 * ones as pictures in the ground's own pixels, and the farthest by their lights alone. draw() lets
 * update() carry the scene's changes to the GPU, then gather() sorts the visible cells into lists
 * by tile, which the upload methods turn into buffers. Pictures and shadows are drawn first, then
 * meshes, lights and ground into the framebuffer bound on entry. The context must be current for
 * every call, the constructor and destructor included.
 */
#include "view3d/render/scene_renderer.h"

#include "view3d/render/mip_levels.h"
#include "view3d/render/scene_lighting.h"
#include "view3d/render/shaders.h"

#include <QImage>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

// The ground's program finds a cell's block by dividing by eight.
static_assert(SceneModel::kBlockSide == 8);

namespace {

// Swatches as the palette pictures them.
constexpr int kSwatchSide = 40;
using scene_lighting::kGroundAmbient;
using scene_lighting::kGroundSun;
using scene_lighting::kHighlight;
using scene_lighting::kSun;
// How far a point looking up the shadow map is first moved towards the
// sun, in texels of the map.
constexpr float kShadowBias = 1.5f;

// OpenGL takes the byte offset into the bound buffer through a pointer argument.
void* offset(std::size_t bytes) { return reinterpret_cast<void*>(bytes); }

// Sets the filters and clamps both edges. The minifying filter has to be set even for a texture of
// one level: OpenGL's default expects mipmaps, and without them the texture would be incomplete.
// The target is left with no texture bound.
void set_texture_filter(const GlApi& gl, GLenum target, GLuint texture, GLint min_filter, GLint mag_filter) {
    gl.BindTexture(target, texture);
    gl.TexParameteri(target, GL_TEXTURE_MIN_FILTER, min_filter);
    gl.TexParameteri(target, GL_TEXTURE_MAG_FILTER, mag_filter);
    gl.TexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.BindTexture(target, 0);
}

QVector3D rgb(QRgb c) { return {qRed(c) / 255.0f, qGreen(c) / 255.0f, qBlue(c) / 255.0f}; }

}  // namespace

// Compiles first and makes buffers only when all programs are good, so after a failure
// m_ground_buffer is still 0, which the destructor goes by. The plainest ground program is
// compiled here to show early that the ground's shaders work; its other variants wait until a
// frame needs them.
SceneRenderer::SceneRenderer(const GlApi& gl) : m_gl(gl) {
    ground_program(0);
    m_solid = make_program(shaders::solid_vertex, shaders::solid_fragment, "solid");
    m_sphere = make_program(shaders::sphere_vertex, shaders::sphere_fragment, "sphere");
    m_light = make_program(shaders::light_vertex, shaders::light_fragment, "light");
    m_solid_depth = make_program(shaders::solid_depth_vertex, shaders::depth_fragment, "solid shadow");
    m_sphere_depth = make_program(shaders::sphere_depth_vertex, shaders::sphere_depth_fragment, "sphere shadow");
    if (!ok()) return;

    GLuint buffers[6];
    m_gl.GenBuffers(6, buffers);
    m_ground_buffer = buffers[0];
    m_solid_buffer = buffers[1];
    m_sphere_buffer = buffers[2];
    m_light_buffer = buffers[3];
    m_instance_buffer = buffers[4];
    m_picture_light_buffer = buffers[5];
    GLuint arrays[5];
    m_gl.GenVertexArrays(5, arrays);
    m_ground_vao = arrays[0];
    m_solid_vao = arrays[1];
    m_sphere_vao = arrays[2];
    m_light_vao = arrays[3];
    m_picture_light_vao = arrays[4];
    GLuint textures[7];
    m_gl.GenTextures(7, textures);
    m_values = textures[0];
    m_looks = textures[1];
    m_swatches = textures[2];
    m_object_values = textures[3];
    m_blocks_drawn = textures[4];
    m_tops = textures[5];
    m_picture_table = textures[6];

    // A vertex array remembers, for each attribute, the buffer bound when its pointer was set. So
    // in the blocks below the buffer must be bound before VertexAttribPointer, and the drawing
    // code later binds the vertex array alone.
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
    // Blue comes first in memory, as in a QRgb on a little-endian machine. GL_BGRA is allowed only
    // with normalised values, so the shader gets 0 to 1.
    m_gl.VertexAttribPointer(2, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                             offset(offsetof(MeshVertex, colour)));
    m_gl.EnableVertexAttribArray(3);
    // The integer form of the call hands the object number over unchanged; the plain form would
    // turn it into a float.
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

    // Lights: points in world coordinates, the frame's in one buffer, a
    // tile's own for its pictures in another.
    for (const auto& [vao, buffer] :
         {std::pair{m_light_vao, m_light_buffer}, std::pair{m_picture_light_vao, m_picture_light_buffer}}) {
        m_gl.BindVertexArray(vao);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, buffer);
        m_gl.EnableVertexAttribArray(0);
        m_gl.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PointVertex),
                                 offset(offsetof(PointVertex, position)));
        m_gl.EnableVertexAttribArray(1);
        m_gl.VertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PointVertex),
                                 offset(offsetof(PointVertex, colour)));
        m_gl.EnableVertexAttribArray(2);
        m_gl.VertexAttribIPointer(2, 1, GL_UNSIGNED_INT, sizeof(PointVertex), offset(offsetof(PointVertex, object)));
    }

    // The cell column and row of each instance, from the instance buffer.
    for (const GLuint vao : {m_solid_vao, m_sphere_vao}) {
        m_gl.BindVertexArray(vao);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instance_buffer);
        m_gl.EnableVertexAttribArray(4);
        // Two 16-bit numbers of one 32-bit word, column in the low half and row in the high half,
        // as gather() packs them. The offset is only a start: set_instances() moves it to a tile's
        // own cells.
        m_gl.VertexAttribPointer(4, 2, GL_UNSIGNED_SHORT, GL_FALSE, 4, offset(0));
        // The attribute moves on once an instance and not once a vertex, so the whole mesh is
        // placed at one cell.
        m_gl.VertexAttribDivisor(4, 1);
    }
    m_gl.BindVertexArray(0);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);

    // These are tables read texel by texel. The ones with integer texels must not be filtered:
    // with a linear filter OpenGL treats an integer texture as incomplete.
    for (const GLuint t : {m_values, m_looks, m_object_values, m_blocks_drawn, m_picture_table})
        set_texture_filter(m_gl, GL_TEXTURE_2D, t, GL_NEAREST, GL_NEAREST);
    for (const GLuint t : {m_swatches, m_tops})
        set_texture_filter(m_gl, GL_TEXTURE_2D_ARRAY, t, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR);
    // One number a block of the object map: how it is drawn this frame.
    m_drawn.assign(std::size_t(SceneModel::kBlocksPerSide) * SceneModel::kBlocksPerSide, 0);
    // One byte a texel, so lines need not end on a multiple of 4. The texture is allocated once
    // here, and draw() only replaces its contents.
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_gl.BindTexture(GL_TEXTURE_2D, m_blocks_drawn);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, SceneModel::kBlocksPerSide, SceneModel::kBlocksPerSide, 0,
                    GL_RED_INTEGER, GL_UNSIGNED_BYTE, m_drawn.data());
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

// Without DeleteProgram the functions were never resolved and nothing can have been made. Programs
// are deleted one by one, as some may exist though a later one failed; the buffers, arrays and
// textures were made together, so m_ground_buffer speaks for all of them.
SceneRenderer::~SceneRenderer() {
    if (!m_gl.DeleteProgram) return;
    for (const Program& p : m_ground)
        if (p.id) m_gl.DeleteProgram(p.id);
    for (const Program* p : {&m_solid, &m_sphere, &m_light, &m_solid_depth, &m_sphere_depth})
        if (p->id) m_gl.DeleteProgram(p->id);
    if (!m_ground_buffer) return;
    const GLuint buffers[6] = {m_ground_buffer, m_solid_buffer,    m_sphere_buffer,
                               m_light_buffer,  m_instance_buffer, m_picture_light_buffer};
    m_gl.DeleteBuffers(6, buffers);
    const GLuint arrays[5] = {m_ground_vao, m_solid_vao, m_sphere_vao, m_light_vao, m_picture_light_vao};
    m_gl.DeleteVertexArrays(5, arrays);
    const GLuint textures[7] = {m_values,       m_looks, m_swatches,     m_object_values,
                                m_blocks_drawn, m_tops,  m_picture_table};
    m_gl.DeleteTextures(7, textures);
}

// Returns the ground program for a set of features, compiled on first use and kept in m_ground
// under its four bits. A failure leaves an id of 0, which the caller must test, and once an error
// is set no further variant is tried.
const SceneRenderer::Program& SceneRenderer::ground_program(unsigned parts) {
    Program& p = m_ground[parts & 15u];
    if (p.id || !ok()) return p;
    // The version line must come before anything else in a shader, so it is put here ahead of the
    // defines. Each switch is defined as 1 or 0: tops with pictures gives GROUND_TOPS 1,
    // GROUND_NEAR_SHADOWS 0, GROUND_PICTURES 1 and GROUND_PICTURE_SHADOWS 0.
    std::string fragment = "#version 330 core\n";
    for (const auto& [bit, name] : {std::pair{tops, "GROUND_TOPS"},
                                    {near_shadows, "GROUND_NEAR_SHADOWS"},
                                    {pictures, "GROUND_PICTURES"},
                                    {picture_shadows, "GROUND_PICTURE_SHADOWS"}})
        fragment += std::string("#define ") + name + ((parts & bit) ? " 1\n" : " 0\n");
    fragment += shaders::ground_fragment;
    p = make_program(shaders::ground_vertex, fragment.c_str(), "ground");
    return p;
}

// Compiles and links one program, looks up its uniforms and ties its samplers to their units.
// Failure gives an id of 0 and puts the log in m_error. Since an earlier error stops it at once,
// the constructor can call it in a row and the first message is the one kept.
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
    // After a vertex shader that failed the other is not compiled, so its log cannot replace the
    // first one.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragment) : 0;
    if (!fs) {
        if (vs) m_gl.DeleteShader(vs);
        return p;
    }
    p.id = m_gl.CreateProgram();
    m_gl.AttachShader(p.id, vs);
    m_gl.AttachShader(p.id, fs);
    m_gl.LinkProgram(p.id);
    // A shader still attached is only marked for deletion and goes when the program does, so both
    // can be given up here whether or not the link succeeds.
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
    // A uniform the program lacks gets location -1, and OpenGL ignores values set there. That lets
    // one Program structure serve all the shaders, and the drawing code set uniforms without
    // asking which of them exist.
    auto at = [&](const char* uniform) { return m_gl.GetUniformLocation(p.id, uniform); };
    p.view_projection = at("view_projection");
    p.view = at("view");
    p.projection = at("projection");
    p.sun = at("sun");
    p.sun_eye = at("sun_eye");
    p.eye = at("eye");
    p.highlight = at("highlight");
    p.highlight_colour = at("highlight_colour");
    p.highlight_object = at("highlight_object");
    p.point_size = at("point_size");
    p.ambient = at("ambient");
    p.diffuse = at("diffuse");
    p.shadowed = at("shadowed");
    p.near_matrix = at("near_matrix");
    p.eye_to_world = at("eye_to_world");
    p.look_forward = at("look_forward");
    p.look_right = at("look_right");
    p.look_up = at("look_up");
    p.sun_forward = at("sun_forward");
    p.sun_right = at("sun_right");
    p.sun_up = at("sun_up");
    p.pixels_at_one = at("pixels_at_one");
    p.top = at("top");
    // Uniform1i acts on the program in use. The unit numbers stay with the program afterwards, so
    // they are set this once and no frame repeats them.
    m_gl.UseProgram(p.id);
    // Each sampler its own texture unit, as bind_textures() binds them.
    const char* const samplers[] = {"cell_values", "looks",       "swatches", "object_values", "blocks_drawn",
                                    "tops",        "near_shadow", "sprites",  "sun_sprites",   "picture_table"};
    for (int unit = 0; unit < int(std::size(samplers)); ++unit)
        if (GLint t = at(samplers[unit]); t >= 0) m_gl.Uniform1i(t, unit);
    m_gl.UseProgram(0);
    return p;
}

// --- keeping up with the scene ----------------------------------------------

void SceneRenderer::update(SceneModel& scene) {
    if (!ok()) return;
    // The revision alone would not do: another scene can happen to stand at the same number as the
    // last one.
    const bool new_scene = scene.id() != m_scene_id;
    if (new_scene || scene.revision() != m_seen_revision) {
        // Taken for a new scene as well, and then widened to everything, since the changes a scene
        // reports do not cover what this renderer still holds from another scene.
        SceneModel::Changes changes = scene.take_changes();
        if (new_scene) {
            changes.ground_look = true;
            changes.tiles.set();
            m_scene_id = scene.id();
        }
        // The whole grid; upload_objects() cuts it down to the part the scene uses.
        if (new_scene) changes.objects = QRect(0, 0, CellGrid::kSize, CellGrid::kSize);
        upload_ground(scene, changes);
        upload_objects(scene, changes.objects);
        if (changes.tiles.any()) {
            upload_meshes(scene);
            upload_tops(scene);
            // The pictures of both atlases show the old meshes, so they have to be drawn again,
            // from the view and from the sun.
            m_view_atlas_stale = m_sun_atlas_stale = true;
        }
        m_seen_revision = scene.revision();
    }
    // Done for each frame, outside the test above, and before gather() asks for the blocks.
    scene.update_blocks();
}

// Works in two ways. When the ground's look or its extent changed, the quad, the colours, the
// swatches and the value texture are all made again and the rectangle grows to the whole ground.
// Otherwise only the cells of the changed rectangle are sent, which keeps an edit of a few cells
// cheap.
void SceneRenderer::upload_ground(SceneModel& scene, const SceneModel::Changes& changes) {
    const QSize extent = scene.ground_extent();
    // Clipped, because TexSubImage2D refuses a rectangle that leaves the texture.
    QRect rect = changes.ground.intersected(QRect(QPoint(0, 0), extent));
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (changes.ground_look || extent != m_values_size) {
        // The ground quad, the looks of the 256 values, the swatches.
        const float w = float(extent.width()), h = float(extent.height());
        // Two triangles in units of cells, so a vertex's position is also its place in the map.
        const float quad[12] = {0, 0, w, 0, w, h, 0, 0, w, h, 0, h};
        m_gl.BindBuffer(GL_ARRAY_BUFFER, m_ground_buffer);
        m_gl.BufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
        m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);

        std::vector<std::uint8_t> looks(256 * 4);
        bool any_swatch = false;
        for (int v = 0; v < 256; ++v) {
            const QRgb c = scene.ground_colour(v);
            // Value 0 never gets a swatch. Alpha carries the answer to the GPU: 255 where the
            // value has a swatch, 0 where its plain colour is all there is.
            const bool swatch = v > 0 && !scene.swatch(v).isNull();
            any_swatch = any_swatch || swatch;
            looks[std::size_t(v) * 4 + 0] = std::uint8_t(qRed(c));
            looks[std::size_t(v) * 4 + 1] = std::uint8_t(qGreen(c));
            looks[std::size_t(v) * 4 + 2] = std::uint8_t(qBlue(c));
            looks[std::size_t(v) * 4 + 3] = swatch ? 255 : 0;
        }
        m_gl.BindTexture(GL_TEXTURE_2D, m_looks);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, looks.data());

        // With no swatch at all a single clear layer is enough; 256 layers of 40 x 40 texels would
        // take 1,638,400 bytes at the top level alone.
        std::vector<QImage> swatches(any_swatch ? 256 : 1);
        for (int v = 1; v < int(swatches.size()); ++v) {
            const QImage& s = scene.swatch(v);
            if (s.isNull()) continue;
            // RGBA8888 has its bytes in the order GL_RGBA reads. Scaling may hand back another
            // format, hence the second conversion. A line is 40 x 4 = 160 bytes, a multiple of 4,
            // so QImage adds no padding and upload_layers() can copy the picture in one piece.
            QImage texels = s.convertToFormat(QImage::Format_RGBA8888);
            if (texels.size() != QSize(kSwatchSide, kSwatchSide))
                texels = texels.scaled(kSwatchSide, kSwatchSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGBA8888);
            swatches[std::size_t(v)] = texels;
        }
        upload_layers(m_swatches, kSwatchSide, int(swatches.size()), [&](int v) {
            const QImage& s = swatches[std::size_t(v)];
            return s.isNull() ? nullptr : s.constBits();
        });

        m_gl.BindTexture(GL_TEXTURE_2D, m_values);
        // At least 1 x 1, so that an empty ground still has a texture to bind. m_values_size keeps
        // the true extent, by which draw() leaves an empty ground out.
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8UI, std::max(extent.width(), 1), std::max(extent.height(), 1), 0,
                        GL_RED_INTEGER, GL_UNSIGNED_BYTE, nullptr);
        m_values_size = extent;
        // New storage holds no values yet, so all of it must be filled, not just the cells that
        // changed.
        rect = QRect(QPoint(0, 0), extent);
    }
    if (rect.isEmpty()) {
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        return;
    }
    std::vector<std::uint8_t> values(std::size_t(rect.width()) * std::size_t(rect.height()));
    // The lines are packed without gaps: for a rectangle 3 cells wide whose top is row 4, row 5
    // starts at byte 3.
    for (int r = rect.top(); r <= rect.bottom(); ++r)
        scene.ground_values(rect.left(), r, rect.width(),
                            values.data() + std::size_t(r - rect.top()) * std::size_t(rect.width()));
    m_gl.BindTexture(GL_TEXTURE_2D, m_values);
    m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, rect.left(), rect.top(), rect.width(), rect.height(), GL_RED_INTEGER,
                       GL_UNSIGNED_BYTE, values.data());
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

// Rebuilds both buffers for all 256 tiles even when one changed, since a mesh of another length
// moves every range behind it. If tile 1 comes first with 36 vertices and tile 2 has 12, their
// ranges are {0, 36} and {36, 12}. draw_meshes() relies on these ranges, so they and the buffers
// must change together.
void SceneRenderer::upload_meshes(const SceneModel& scene) {
    // Every tile's mesh in one buffer a kind of part, each tile a range.
    std::vector<MeshVertex> solids;
    std::vector<SphereCorner> spheres;
    for (int v = 0; v < 256; ++v) {
        const TileMesh& mesh = scene.mesh(v);
        m_solid_ranges[std::size_t(v)] = {GLint(solids.size()), GLsizei(mesh.triangles.size())};
        m_sphere_ranges[std::size_t(v)] = {GLint(spheres.size()), GLsizei(mesh.spheres.size())};
        solids.insert(solids.end(), mesh.triangles.begin(), mesh.triangles.end());
        spheres.insert(spheres.end(), mesh.spheres.begin(), mesh.spheres.end());
    }
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_solid_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(solids.size() * sizeof(MeshVertex)), solids.data(), GL_STATIC_DRAW);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_sphere_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(spheres.size() * sizeof(SphereCorner)), spheres.data(), GL_STATIC_DRAW);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);
}

// Sends the object map's cell values the way upload_ground() sends the ground's: the changed
// rectangle, or the whole map when its extent changed and the texture had to be allocated again.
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
        for (int r = rect.top(); r <= rect.bottom(); ++r)
            scene.object_values(rect.left(), r, rect.width(),
                                values.data() + std::size_t(r - rect.top()) * std::size_t(rect.width()));
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, rect.left(), rect.top(), rect.width(), rect.height(), GL_RED_INTEGER,
                           GL_UNSIGNED_BYTE, values.data());
    }
    m_gl.BindTexture(GL_TEXTURE_2D, 0);
}

void SceneRenderer::upload_tops(const SceneModel& scene) {
    upload_layers(m_tops, kTileTopSide, 256, [&](int v) -> const std::uint8_t* {
        const QImage& top = scene.top_picture(v);
        // upload_layers() copies a fixed number of bytes, so a picture of another size or format
        // must not reach it. Its layer stays clear instead.
        const bool has = !top.isNull() && top.format() == QImage::Format_RGBA8888_Premultiplied &&
                         top.size() == QSize(kTileTopSide, kTileTopSide);
        return has ? top.constBits() : nullptr;
    });
}

// Fills a texture array with all its mipmap levels. layer(i) returns side x side texels of four
// bytes without padding, or null for a clear layer, and is asked once for each layer; its texels
// are copied before the next one is asked for.
void SceneRenderer::upload_layers(GLuint texture, int side, int layers,
                                  const std::function<const std::uint8_t*(int layer)>& layer) {
    // Level 0 from the layers, each smaller level made from the one above on
    // the processor (a software GL's own mipmaps of a few hundred layers
    // take it hundreds of milliseconds), all uploaded whole.
    const std::vector<int> sides = mip_sides(side);
    const std::size_t layer_bytes = std::size_t(side) * std::size_t(side) * 4;
    std::vector<std::uint8_t> level(layer_bytes * std::size_t(layers), 0);
    // Clear layers stay clear at every level: only the others are filtered.
    std::vector<int> drawn;
    for (int i = 0; i < layers; ++i) {
        const std::uint8_t* texels = layer(i);
        if (!texels) continue;
        std::memcpy(level.data() + layer_bytes * std::size_t(i), texels, layer_bytes);
        drawn.push_back(i);
    }
    std::vector<std::uint8_t> next;
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, texture);
    for (std::size_t l = 0; l < sides.size(); ++l) {
        const int s = sides[l];
        // Only the sides shrink from level to level; the number of layers stays, as a texture
        // array requires. For a side of 40 the levels are 40, 20, 10, 5, 2 and 1.
        m_gl.TexImage3D(GL_TEXTURE_2D_ARRAY, GLint(l), GL_RGBA8, s, s, layers, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        level.data());
        if (l + 1 == sides.size()) break;
        const int below = sides[l + 1];
        // Bytes of one layer on this level and on the next, which are also the steps from layer to
        // layer in the two buffers: 1600 and 400 for sides 20 and 10.
        const std::size_t from = std::size_t(s) * std::size_t(s) * 4, to = std::size_t(below) * std::size_t(below) * 4;
        // Zeroes the whole buffer, which still holds an older level after the swap. The layers
        // left out of drawn depend on it to be clear.
        next.assign(to * std::size_t(layers), 0);
        for (const int i : drawn)
            next_mip_level(level.data() + from * std::size_t(i), s, next.data() + to * std::size_t(i));
        // The new level becomes the source of the next, and the old buffer's memory is used again.
        level.swap(next);
    }
    // Makes the texture complete with exactly the levels uploaded: for a side of 40 the last is
    // level 5.
    m_gl.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, GLint(sides.size() - 1));
    m_gl.BindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// --- a frame ----------------------------------------------------------------

namespace {
// Pixels a cell edge covers at distance 1.
float pixels_at_one(float fov, int height) { return float(height) / (2.0f * std::tan(qDegreesToRadians(fov) * 0.5f)); }
}  // namespace

// The distance at which a cell's edge has shrunk to kObjectPixels pixels, the far end of the
// pictured band in gather(). With a field of view of 90 degrees and 800 pixels of height an edge
// covers 400 pixels at distance 1, and so 4 at distance 100.
float SceneRenderer::object_reach(float fov, int height) { return pixels_at_one(fov, height) / kObjectPixels; }

// Fits the near and far planes closely round the scene, as depth precision depends on their ratio.
// The box always takes in height 0, where the ground lies, even when all objects are above or
// below it.
std::pair<float, float> SceneRenderer::depth_range(const SceneModel& scene, const Camera& camera) {
    const QSize extent = scene.extent();
    const QVector3D lo(0, 0, std::min(scene.bottom(), 0.0f));
    const QVector3D hi(float(extent.width()), float(extent.height()), std::max(scene.top(), 0.0f));
    float farthest = 0;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the corner: i = 5 takes the high x, the low y and the high z.
        const QVector3D corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        farthest = std::max(farthest, (corner - camera.eye).length());
    }
    const float nearest = distance_to_box(camera.eye, lo, hi);
    // The far plane gets a margin past the farthest corner: a distance of 200 gives 203. The near
    // plane lies a tenth before the box, so a nearest distance of 10 gives 9. Inside the box the
    // nearest distance is 0, and 0.01 or a 100000th of the far plane takes over, whichever is
    // larger.
    const float far_plane = std::max(farthest * 1.01f + 1.0f, 2.0f);
    const float near_plane = std::max({nearest * 0.9f, 0.01f, far_plane / 100000.0f});
    // Keeps the near plane well before the far one when the eye is far from a small scene:
    // distances of 100 and 105 give planes at 90 and 107.05, and the near one is pulled in to
    // about 53.5.
    return {std::min(near_plane, far_plane * 0.5f), far_plane};
}

// Goes through the blocks, drops those out of sight or too far, and puts the cells of the others
// in the lists of their band, one list a tile. It also fills m_drawn, the box round the blocks
// drawn with meshes and the counts in stats. The choice is made for a whole block, so its cells
// are all drawn alike.
void SceneRenderer::gather(SceneModel& scene, const Camera& camera, const QMatrix4x4& view_projection, QSize size,
                           FrameStats& stats) {
    // The lists are emptied but keep their memory, so later frames seldom need to allocate.
    for (auto* lists : {&m_full, &m_pictured, &m_lights_only})
        for (auto& cells : *lists) cells.clear();
    std::fill(m_drawn.begin(), m_drawn.end(), std::uint8_t(0));
    const float nowhere = std::numeric_limits<float>::max();
    // The box starts inside out, so that the first block sets both corners. With no block drawn
    // with meshes it stays that way.
    m_full_lo = QVector3D(nowhere, nowhere, nowhere);
    m_full_hi = -m_full_lo;
    const Frustum frustum(view_projection);
    const float mesh_distance = pixels_at_one(camera.fov, size.height()) / kMeshPixels;
    const float object_distance = object_reach(camera.fov, size.height());
    const float light_distance = pixels_at_one(camera.fov, size.height()) / kLightPixels;
    const QSize blocks = scene.block_extent();
    const float top = std::max(scene.top(), 0.0f), bottom = std::min(scene.bottom(), 0.0f);
    constexpr int side = SceneModel::kBlockSide;
    for (int by = 0; by < blocks.height(); ++by) {
        for (int bx = 0; bx < blocks.width(); ++bx) {
            // A first look at the block's square of cells, before its tiles
            // are found: far blocks are never looked into.
            const QVector3D square_lo(float(bx * side), float(by * side), bottom);
            const QVector3D square_hi(float(bx * side + side), float(by * side + side), top);
            // The square leaves out what reaches past its cells, so 16 cells of slack are allowed
            // here; the block's real box is measured further down.
            if (distance_to_box(camera.eye, square_lo, square_hi) > light_distance + 2.0f * side) continue;
            const SceneModel::Block& b = scene.block(bx, by);
            // A box without width has nothing to draw. Written as a negation, the test also drops
            // a width that is not a number.
            if (b.empty() || !(b.max.x() > b.min.x())) continue;
            if (!frustum.touches(b.min, b.max)) continue;
            const float d = distance_to_box(camera.eye, b.min, b.max);
            // The nearest band wins. Beyond the pictures a block counts only while its lights can
            // be seen, and a block without lights ends there.
            const bool full = d <= mesh_distance;
            const bool pictured = !full && d <= object_distance;
            if (!full && !pictured && (d > light_distance || !b.has_lights)) continue;
            auto& lists = full ? m_full : pictured ? m_pictured : m_lights_only;
            if (full) {
                stats.object_blocks += 1;
                for (int k = 0; k < 3; ++k) {
                    m_full_lo[k] = std::min(m_full_lo[k], b.min[k]);
                    m_full_hi[k] = std::max(m_full_hi[k], b.max[k]);
                }
            } else {
                (pictured ? stats.picture_blocks : stats.light_blocks) += 1;
            }
            // The ground's shader gets these codes through m_blocks_drawn: 1 for meshes, 2 for
            // pictures. A block with lights alone keeps 0, the same as one that was skipped.
            m_drawn[std::size_t(by) * SceneModel::kBlocksPerSide + std::size_t(bx)] = full ? 1 : pictured ? 2 : 0;
            // The block lists its tiles in values and their cells back to back: with values {3, 7}
            // and starts {0, 2, 5}, cells 0 and 1 hold tile 3 and cells 2 to 4 hold tile 7. So
            // starts has one entry more than values.
            for (std::size_t i = 0; i < b.values.size(); ++i) {
                auto& cells = lists[b.values[i]];
                for (int k = b.starts[i]; k < b.starts[i + 1]; ++k) {
                    const int local = b.cells[std::size_t(k)];
                    // A cell's number within the block counts along its rows of eight: number 19
                    // is column 3 of row 2, so in block (2, 1) it is cell (19, 10).
                    const std::uint32_t col = std::uint32_t(bx * side + local % side);
                    const std::uint32_t row = std::uint32_t(by * side + local / side);
                    // Sixteen bits each, so column and row must stay below 65536. Cell (19, 10)
                    // becomes 19 + 10 x 65536 = 655379.
                    cells.push_back(col | (row << 16));
                }
            }
        }
    }
    for (int v = 1; v < 256; ++v)
        if (!scene.mesh(v).empty()) stats.pictured += (long long)m_pictured[std::size_t(v)].size();
}

// Returns where each tile's two lists start in the buffer, counted in instances. If tile 0 has no
// cells, and tile 1 has three with meshes and two with lights alone, then full[1] is 1, lights[1]
// is 4 and full[2] is 6. It must run after gather(), and the numbers hold until the next frame's
// upload.
SceneRenderer::Instances SceneRenderer::upload_instances() {
    // One instance buffer for the frame: first cell (0, 0), for the tiles'
    // pictures; then per tile the cells drawn with their meshes, then those
    // drawn with their lights alone.
    Instances at;
    m_instances.assign(1, 0u);
    for (std::size_t v = 0; v < 256; ++v) {
        at.full[v] = m_instances.size();
        m_instances.insert(m_instances.end(), m_full[v].begin(), m_full[v].end());
        at.lights[v] = m_instances.size();
        m_instances.insert(m_instances.end(), m_lights_only[v].begin(), m_lights_only[v].end());
    }
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instance_buffer);
    // The storage is replaced whole each frame, so the driver need not wait for draws still using
    // the old contents.
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_instances.size() * 4), m_instances.data(), GL_STREAM_DRAW);
    return at;
}

void SceneRenderer::upload_lights(const SceneModel& scene) {
    // The lights of the cells drawn with their meshes or with their lights
    // alone, in world coordinates: one buffer, one draw. A pictured cell's
    // lights are in its picture.
    m_frame_lights.clear();
    for (std::size_t v = 1; v < 256; ++v) {
        const std::vector<PointVertex>& lights = scene.mesh(int(v)).lights;
        if (lights.empty()) continue;
        for (const auto* cells : {&m_full[v], &m_lights_only[v]})
            for (const std::uint32_t cell : *cells) {
                // Takes apart what gather() packed: column in the low half, row in the high half.
                const float col = float(cell & 0xffffu), row = float(cell >> 16);
                // A light is moved from its tile's own cell to the cell drawn. The tile's number
                // goes above the object's, in the upper 16 bits, because one draw holds the lights
                // of all tiles and each must still say whose it is.
                for (const PointVertex& l : lights)
                    m_frame_lights.push_back({{l.position[0] + col, l.position[1] + row, l.position[2]},
                                              l.colour,
                                              l.object | std::uint32_t(v << 16)});
            }
    }
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_light_buffer);
    m_gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_frame_lights.size() * sizeof(PointVertex)), m_frame_lights.data(),
                    GL_STREAM_DRAW);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);
}

// OpenGL 3.3 cannot start a draw at a later instance, so the attribute's pointer is moved instead:
// first instance 6 begins at byte 24. The vertex array is left bound, ready for the draw that
// follows.
void SceneRenderer::set_instances(GLuint vao, std::size_t first_instance) {
    m_gl.BindVertexArray(vao);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, m_instance_buffer);
    m_gl.VertexAttribPointer(4, 2, GL_UNSIGNED_SHORT, GL_FALSE, 4, offset(first_instance * 4));
}

// Sends -1 for no highlight, -2 for the whole tile, or the number of one object. With tile 12
// highlighted and no object chosen, value 12 gets -2 and the others -1; with object 3 chosen,
// value 12 gets 3. The program must be in use already.
void SceneRenderer::set_highlight(const Program& p, int value, const Options& options) {
    const bool tile = options.highlight_tile > 0 && value == options.highlight_tile;
    m_gl.Uniform1i(p.highlight, !tile ? -1 : options.highlight_object >= 0 ? options.highlight_object : -2);
}

// --- the parts of a frame ------------------------------------------------------

void SceneRenderer::draw_meshes(int value, std::size_t first, GLsizei count, const Eye& eye, bool shadowed,
                                const Options& options, FrameStats& stats) {
    const std::size_t v = std::size_t(value & 255);
    const Range solid = m_solid_ranges[v], sphere = m_sphere_ranges[v];
    // Tiles without a near cell end here, before any GL state is touched; draw() calls this for
    // each value from 1 to 255.
    if (!count) return;
    // The bias is counted in texels of the shadow map and turned into scene units here, so that it
    // keeps in step with the map's resolution: at 30 texels a unit, 1.5 texels are 0.05 units.
    const QMatrix4x4 near_matrix = m_near_shadow.lookup(kShadowBias / m_near_shadow.texels_per_unit());
    // What both kinds of part share. The caller must have put p in use first, since uniforms go to
    // the current program.
    auto draw = [&](const Program& p, GLuint vao, Range r) {
        m_gl.Uniform3f(p.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
        m_gl.Uniform1i(p.shadowed, shadowed ? 1 : 0);
        m_gl.UniformMatrix4fv(p.near_matrix, 1, GL_FALSE, near_matrix.constData());
        set_instances(vao, first);
        set_highlight(p, value, options);
        // One call draws the tile's range at all its near cells. A range of 36 vertices at 10
        // cells counts as 120 triangles.
        m_gl.DrawArraysInstanced(GL_TRIANGLES, r.first, r.count, count);
        stats.triangles += (long long)(r.count / 3) * count;
        stats.draw_calls += 1;
    };
    if (solid.count) {
        // Boxes, ribbons and markers; the view mirrors, so the faces seen
        // from outside turn clockwise on the screen.
        m_gl.Enable(GL_CULL_FACE);
        m_gl.CullFace(GL_BACK);
        m_gl.FrontFace(GL_CW);
        m_gl.UseProgram(m_solid.id);
        m_gl.UniformMatrix4fv(m_solid.view_projection, 1, GL_FALSE, eye.view_projection.constData());
        m_gl.Uniform3f(m_solid.sun, kSun.x(), kSun.y(), kSun.z());
        draw(m_solid, m_solid_vao, solid);
        m_gl.Disable(GL_CULL_FACE);
    }
    if (sphere.count) {
        m_gl.UseProgram(m_sphere.id);
        // The spheres' program takes the sun in eye coordinates. mapVector() turns the direction
        // and leaves out the camera's position, which must not bend it.
        const QVector3D sun_eye = eye.view.mapVector(kSun).normalized();
        m_gl.UniformMatrix4fv(m_sphere.view, 1, GL_FALSE, eye.view.constData());
        m_gl.UniformMatrix4fv(m_sphere.projection, 1, GL_FALSE, eye.projection.constData());
        m_gl.UniformMatrix4fv(m_sphere.eye_to_world, 1, GL_FALSE, eye.view.inverted().constData());
        m_gl.Uniform3f(m_sphere.sun_eye, sun_eye.x(), sun_eye.y(), sun_eye.z());
        draw(m_sphere, m_sphere_vao, sphere);
    }
}

void SceneRenderer::draw_lights(const Eye& eye, const Camera& camera, QSize size, const Options& options,
                                FrameStats& stats) {
    // upload_lights() rebuilt the list for this frame; with no lights in it, neither state nor
    // counts change.
    if (m_frame_lights.empty()) return;
    // Without this OpenGL ignores the size the vertex shader writes. It is switched off again
    // after the draw.
    m_gl.Enable(GL_PROGRAM_POINT_SIZE);
    m_gl.UseProgram(m_light.id);
    m_gl.UniformMatrix4fv(m_light.view_projection, 1, GL_FALSE, eye.view_projection.constData());
    m_gl.Uniform3f(m_light.eye, camera.eye.x(), camera.eye.y(), camera.eye.z());
    // The size follows the picture's height within limits: 1000 pixels give 5, while 400 would
    // give 2 and is raised to 3, and 2000 would give 10 and is cut to 8.
    m_gl.Uniform1f(m_light.point_size, std::clamp(float(size.height()) / 200.0f, 3.0f, 8.0f));
    m_gl.Uniform3f(m_light.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
    // Unlike set_highlight(), this sends the tile's number itself, as the draw mixes all tiles and
    // the shader has to compare.
    m_gl.Uniform1i(m_light.highlight, options.highlight_tile > 0 ? options.highlight_tile : -1);
    m_gl.Uniform1i(m_light.highlight_object, options.highlight_object);
    m_gl.BindVertexArray(m_light_vao);
    m_gl.DrawArrays(GL_POINTS, 0, GLsizei(m_frame_lights.size()));
    stats.points += (long long)m_frame_lights.size();
    stats.draw_calls += 1;
    m_gl.Disable(GL_PROGRAM_POINT_SIZE);
}

void SceneRenderer::bind_textures() {
    // In the units make_program() gave the samplers.
    const std::pair<GLenum, GLuint> textures[] = {
        {GL_TEXTURE_2D, m_values},
        {GL_TEXTURE_2D, m_looks},
        {GL_TEXTURE_2D_ARRAY, m_swatches},
        {GL_TEXTURE_2D, m_object_values},
        {GL_TEXTURE_2D, m_blocks_drawn},
        {GL_TEXTURE_2D_ARRAY, m_tops},
        {GL_TEXTURE_2D, m_near_shadow.texture()},
        {GL_TEXTURE_2D, m_view_atlas.texture()},
        {GL_TEXTURE_2D, m_sun_atlas.texture()},
        {GL_TEXTURE_2D, m_picture_table},
    };
    // A row's place in the table is its unit, so the table and the list of samplers in
    // make_program() must be changed together.
    for (std::size_t unit = 0; unit < std::size(textures); ++unit) {
        m_gl.ActiveTexture(GLenum(GL_TEXTURE0 + unit));
        m_gl.BindTexture(textures[unit].first, textures[unit].second);
    }
    // The upload code binds textures without choosing a unit, so unit 0 is made active again.
    m_gl.ActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::draw_ground(const Eye& eye, const Camera& camera, QSize size, bool shadowed, const Options& options,
                                FrameStats& stats) {
    // Pushed back a little so that what lies flat on it wins; drawn last,
    // so that what stands on it hides it before its pixels are worked out.
    m_gl.Disable(GL_CULL_FACE);
    // Without the offset, surfaces lying in the ground's own plane would flicker against it.
    m_gl.Enable(GL_POLYGON_OFFSET_FILL);
    m_gl.PolygonOffset(1.0f, 2.0f);
    // Only features this frame can show go into the program, as the ground covers many pixels and
    // an unused lookup would cost time at each.
    bool any_full = false, any_pictured = false;
    for (std::size_t v = 1; v < 256; ++v) {
        any_full = any_full || !m_full[v].empty();
        any_pictured = any_pictured || !m_pictured[v].empty();
    }
    const bool pictured = options.objects && m_pictures_ready && any_pictured;
    // The shadows of pictured cells are asked for only along with the pictures. A frame with
    // objects, shadows and near cells but no pictured ones gets tops and near_shadows.
    const Program& p = ground_program((options.objects ? tops : 0u) | (shadowed && any_full ? near_shadows : 0u) |
                                      (pictured ? pictures : 0u) | (pictured && shadowed ? picture_shadows : 0u));
    // A variant that did not build leaves the ground out of the frame; this comes before any
    // uniform is set, though the polygon offset is already on.
    if (!p.id) return;
    m_gl.UseProgram(p.id);
    m_gl.UniformMatrix4fv(p.view_projection, 1, GL_FALSE, eye.view_projection.constData());
    m_gl.Uniform1f(p.ambient, kGroundAmbient);
    m_gl.Uniform1f(p.diffuse, kGroundSun);
    const QMatrix4x4 near_matrix = m_near_shadow.lookup(kShadowBias / m_near_shadow.texels_per_unit());
    m_gl.UniformMatrix4fv(p.near_matrix, 1, GL_FALSE, near_matrix.constData());
    // The ground takes the highlight only when a whole tile is meant; a single chosen object
    // leaves it alone.
    m_gl.Uniform1i(p.highlight,
                   options.highlight_tile > 0 && options.highlight_object < 0 ? options.highlight_tile : -1);
    m_gl.Uniform3f(p.highlight_colour, kHighlight.x(), kHighlight.y(), kHighlight.z());
    // What its pixels need to draw the pictured cells.
    Camera look;
    // The direction the pictures were drawn from, not the camera's own: the atlas keeps them
    // through small turns, and the shader must lay them out along the axes they were made with.
    look.yaw = m_view_atlas.yaw();
    look.pitch = m_view_atlas.pitch();
    const Camera sun = sun_direction();
    auto vector = [&](GLint at, const QVector3D& v) { m_gl.Uniform3f(at, v.x(), v.y(), v.z()); };
    vector(p.eye, camera.eye);
    vector(p.look_forward, look.forward());
    vector(p.look_right, look.right());
    vector(p.look_up, look.up());
    vector(p.sun_forward, sun.forward());
    vector(p.sun_right, sun.right());
    vector(p.sun_up, sun.up());
    vector(p.sun, kSun);
    m_gl.Uniform1f(p.pixels_at_one, pixels_at_one(camera.fov, size.height()));
    m_gl.Uniform1f(p.top, std::max(m_pictures_top, 0.0f));
    // Bound here as well as before the meshes, because a frame without objects comes this way
    // alone.
    bind_textures();
    // Nothing is drawn after it: its depth need not be kept.
    m_gl.DepthMask(GL_FALSE);
    m_gl.BindVertexArray(m_ground_vao);
    m_gl.DrawArrays(GL_TRIANGLES, 0, 6);
    m_gl.DepthMask(GL_TRUE);
    m_gl.Disable(GL_POLYGON_OFFSET_FILL);
    stats.triangles += 2;
    stats.draw_calls += 1;
}

// Draws one frame into the framebuffer bound on entry and returns what it took. The order matters:
// update() before gather(), so that the blocks are current; gather() before the uploads, which
// send its lists; pictures and shadows before the frame, as they have framebuffers of their own.
FrameStats SceneRenderer::draw(SceneModel& scene, const Camera& camera, QSize size, const Options& options) {
    FrameStats stats;
    if (!ok() || size.isEmpty()) return stats;
    GLint target = 0;
    // Remembered because the pictures, the shadows and the multisample buffer bind others; a
    // window's target need not be 0.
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
    // Cleared for each frame, so that one without objects does not draw pictures on the word of an
    // earlier one.
    m_pictures_ready = false;
    if (options.objects) {
        gather(scene, camera, eye.view_projection, size, stats);
        m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        m_gl.BindTexture(GL_TEXTURE_2D, m_blocks_drawn);
        // Sent whole each frame, since any move of the camera can shift blocks from one band to
        // another.
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SceneModel::kBlocksPerSide, SceneModel::kBlocksPerSide,
                           GL_RED_INTEGER, GL_UNSIGNED_BYTE, m_drawn.data());
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        // Has to come before draw_pictures(), which needs the buffer's first instance, and before
        // draw_shadows(), which is given the tiles' starts.
        at = upload_instances();
        upload_lights(scene);
        // What is drawn before the frame: the tiles' pictures, the shadows.
        draw_pictures(scene, camera, options.shadows, stats);
        if (options.shadows) draw_shadows(at, stats);
        shadowed = options.shadows;
    }

    // Multisampling smooths the edges of triangles: the meshes'. A frame
    // without them (the far cells are drawn by the ground's own pixels)
    // has none it could smooth but the ground's outline, and would pay for
    // every sample all the same.
    bool any_mesh = false;
    for (std::size_t v = 1; v < 256 && !any_mesh; ++v) any_mesh = !m_full[v].empty();
    // bind() comes last in the condition, so the buffers are not made for a frame that has no use
    // for them. If it fails, the frame goes straight to the target, which is bound anew because
    // other framebuffers were in use since.
    const bool multisampled = options.multisample && any_mesh && m_multisample.bind(size);
    if (!multisampled) m_gl.BindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    stats.samples = multisampled ? m_multisample.samples() : 0;
    m_gl.Viewport(0, 0, size.width(), size.height());
    const QVector3D sky = rgb(options.sky);
    m_gl.ClearColor(sky.x(), sky.y(), sky.z(), 1.0f);
    m_gl.ClearDepth(1.0);
    // Clear obeys the depth mask, so writing must be on before it or the last frame's depth would
    // remain.
    m_gl.DepthMask(GL_TRUE);
    m_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl.Enable(GL_DEPTH_TEST);
    m_gl.DepthFunc(GL_LEQUAL);

    if (options.objects) {
        bind_textures();
        // The meshes, then the lights, then the ground, each hiding what
        // lies behind it before its pixels are worked out.
        for (int v = 1; v < 256; ++v)
            draw_meshes(v, at.full[std::size_t(v)], GLsizei(m_full[std::size_t(v)].size()), eye, shadowed, options,
                        stats);
        draw_lights(eye, camera, size, options, stats);
    }
    // The ground is drawn even when objects are switched off; only a scene without ground cells
    // leaves it out.
    if (!m_values_size.isEmpty()) draw_ground(eye, camera, size, shadowed, options, stats);
    // Also leaves the target bound, so on both paths the caller gets back the framebuffer it came
    // with.
    if (multisampled) m_multisample.resolve(GLuint(target));

    // Leaves no vertex array, program or array buffer bound, unit 0 active, and depth test and
    // culling off. The viewport, the clear values and the textures in their units stay as the
    // frame set them.
    m_gl.BindVertexArray(0);
    m_gl.UseProgram(0);
    m_gl.BindBuffer(GL_ARRAY_BUFFER, 0);
    m_gl.ActiveTexture(GL_TEXTURE0);
    m_gl.Disable(GL_DEPTH_TEST);
    m_gl.Disable(GL_CULL_FACE);
    return stats;
}
