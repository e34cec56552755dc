#pragma once
// The GLSL 3.30 programs of the 3D view.
//
// Light: a part facing the sun takes its colour x (ambient + diffuse x
// the cosine of its angle to the sun); in a shadow only the ambient part.
// The cells drawn with their meshes take their shadows from a shadow map;
// the cells drawn as pictures of their tiles are drawn by the ground's own
// pixels, which look along their ray (and towards the sun, for shadows)
// over the few cells whose pictures can cover them.
namespace shaders {

// How much of the sun reaches world point p, from a shadow map whose
// matrix takes world points to its texture coordinates and depth (its
// bias included): 1 outside the map.
#define GROUNDLOOM_SHADOW_LOOKUP                                                       \
    "float shadow_at(sampler2DShadow map, mat4 to_map, vec3 p) {\n"                    \
    "    vec4 s = to_map * vec4(p, 1.0);\n"                                            \
    "    if (any(lessThan(s.xyz, vec3(0.0))) || any(greaterThan(s.xyz, vec3(1.0))))\n" \
    "        return 1.0;\n"                                                            \
    "    return texture(map, s.xyz);\n"                                                \
    "}\n"

// The ground: one quad over the ground's cells. Each pixel finds its cell's
// value in the values texture, the value's look (colour, and whether it has
// a swatch) in the looks texture, and the swatch's texel in the swatch
// array, filtered by the pixel's footprint so that far cells blend to
// their swatch's mean colour.
inline const char* const ground_vertex = R"(#version 330 core
layout(location = 0) in vec2 position;
uniform mat4 view_projection;
out vec2 world;
void main() {
    world = position;
    gl_Position = view_projection * vec4(position, 0.0, 1.0);
}
)";

// Where a block's objects are too small to draw one by one, its cells show
// their tile seen from above over the ground, from the tops array.
// The ground's program comes in variants, each with only the parts its
// frame needs (a software OpenGL pays for every part of a program, run or
// not): GROUND_TOPS, GROUND_NEAR_SHADOWS, GROUND_PICTURES and
// GROUND_PICTURE_SHADOWS, each defined as 0 or 1 after the version line.
inline const char* const ground_fragment = GROUNDLOOM_SHADOW_LOOKUP R"(
uniform usampler2D cell_values;
uniform sampler2D looks;
uniform sampler2DArray swatches;
uniform usampler2D object_values;
uniform usampler2D blocks_drawn;
uniform sampler2DArray tops;
uniform sampler2DShadow near_shadow;
uniform mat4 near_matrix;
uniform int highlight;
uniform vec3 highlight_colour;
uniform float ambient;
uniform float diffuse;
uniform sampler2D sprites;
uniform sampler2D sun_sprites;
uniform sampler2D picture_table;
uniform vec3 eye;
uniform vec3 look_forward;
uniform vec3 look_right;
uniform vec3 look_up;
uniform vec3 sun_forward;
uniform vec3 sun_right;
uniform vec3 sun_up;
uniform vec3 sun;
uniform float pixels_at_one;
uniform float top;
in vec2 world;
out vec4 colour;

// 0: the block's tiles seen from above, 1: its meshes, 2: its pictures.
uint level_at(ivec2 cell) {
    if (any(lessThan(cell, ivec2(0))) || any(greaterThanEqual(cell, textureSize(object_values, 0)))) return 0u;
    return texelFetch(blocks_drawn, cell / 8, 0).r;
}

#if GROUND_PICTURES
// The texel of the picture of the tile on `cell` (a pictured cell) that the
// ray from `from` along `dir` meets: the picture seen along f (axes r and
// u), row `row` of the table giving its box's middle (cell-local) and half
// the side of the square it fills; the level of the atlas read is as many
// texels across as the picture is pixels, `pixels` a world unit. Alpha 0
// where the ray misses it, or the cell is not pictured.
vec4 picture_texel(sampler2D atlas, int row, ivec2 cell, vec3 from, vec3 dir, vec3 f, vec3 r, vec3 u, float pixels,
                   out uint tile) {
    tile = level_at(cell) == 2u ? texelFetch(object_values, cell, 0).r : 0u;
    vec4 a = texelFetch(picture_table, ivec2(int(tile), row), 0);
    if (tile == 0u || a.w <= 0.0) return vec4(0.0);
    vec3 centre = a.xyz + vec3(vec2(cell), 0.0);
    vec3 q = from + dir * (dot(centre - from, f) / dot(dir, f)) - centre;
    vec2 uv = vec2(dot(q, r), dot(q, u)) / (2.0 * a.w) + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThanEqual(uv, vec2(1.0)))) return vec4(0.0);
    int level = clamp(int(floor(log2(32.0 / max(2.0 * a.w * pixels, 1.0)))), 0, 4);
    int side = 32 >> level;
    ivec2 slot = ivec2(int(tile) % 16, int(tile) / 16) * 32;
    return texelFetch(atlas, (slot >> level) + ivec2(uv * float(side)), level);
}
#endif

void main() {
    ivec2 size = textureSize(cell_values, 0);
    ivec2 at = ivec2(floor(world));
    vec2 dx = dFdx(world), dy = dFdy(world);
    uint level = level_at(at);
    vec3 ground = vec3(world, 0.0);
#if GROUND_PICTURES
    // What stands on the pictured cells between the eye and this point: of
    // the cells the ray passes over as high as the pictured tiles reach,
    // the one nearest the eye that its picture covers shows.
    float pixels = pixels_at_one / max(dot(ground - eye, look_forward), 1e-3);
    vec3 dir = normalize(ground - eye);
    float across = length(dir.xy);
    vec2 back = across > 1e-6 ? -dir.xy / across : vec2(0.0);
    float reach = top * across / max(-dir.z, 1e-3);
    uint tile = 0u;
    vec4 texel = picture_texel(sprites, 0, ivec2(floor(world + back * reach)), eye, dir, look_forward, look_right,
                               look_up, pixels, tile);
    if (texel.a < 0.5)
        texel = picture_texel(sprites, 0, at, eye, dir, look_forward, look_right, look_up, pixels, tile);
    if (texel.a >= 0.5) {
        vec3 c = texel.rgb / texel.a;
        if (int(tile) == highlight) c = mix(c, highlight_colour, 0.65);
        colour = vec4(c, 1.0);
        return;
    }
#endif
    ivec2 cell = clamp(at, ivec2(0), size - 1);
    uint value = texelFetch(cell_values, cell, 0).r;
    vec4 look = texelFetch(looks, ivec2(int(value), 0), 0);
    vec3 c = look.rgb;
    if (look.a > 0.5)
        c = textureGrad(swatches, vec3(world - vec2(cell), float(value)), dx, dy).rgb;
#if GROUND_TOPS
    // Where a block's objects are too small to draw one by one, its cells
    // show their tile seen from above over the ground.
    bool on_objects = all(greaterThanEqual(at, ivec2(0))) && all(lessThan(at, textureSize(object_values, 0)));
    uint top_tile = on_objects && level == 0u ? texelFetch(object_values, at, 0).r : 0u;
    if (top_tile != 0u) {
        vec4 top_view = textureGrad(tops, vec3(world - vec2(at), float(top_tile)), dx, dy);
        if (int(top_tile) == highlight) top_view.rgb = mix(top_view.rgb, highlight_colour * top_view.a, 0.65);
        c = c * (1.0 - top_view.a) + top_view.rgb;
    }
#endif
    float lit = 1.0;
#if GROUND_NEAR_SHADOWS
    if (level == 1u) lit = shadow_at(near_shadow, near_matrix, ground);
#endif
#if GROUND_PICTURE_SHADOWS
    // The pictured cells towards the sun whose tiles, seen from the sun,
    // cover this point.
    if (level == 2u) {
        float sun_across = length(sun.xy);
        vec2 towards = sun_across > 1e-6 ? sun.xy / sun_across : vec2(0.0);
        float sun_reach = top * sun_across / max(sun.z, 1e-3);
        uint caster = 0u;
        if (picture_texel(sun_sprites, 1, at, ground, sun, sun_forward, sun_right, sun_up, pixels, caster).a >= 0.5 ||
            picture_texel(sun_sprites, 1, ivec2(floor(world + towards * sun_reach)), ground, sun, sun_forward,
                          sun_right, sun_up, pixels, caster).a >= 0.5)
            lit = 0.0;
    }
#endif
    colour = vec4(c * (ambient + diffuse * lit), 1.0);
}
)";

// Boxes, ribbons and markers: a tile's triangles once per cell, the cell's
// column and row coming per instance.
inline const char* const solid_vertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in uint object;
layout(location = 4) in vec2 cell;
uniform mat4 view_projection;
uniform vec3 sun;
uniform int highlight;
uniform vec3 highlight_colour;
out vec3 ambient_part;
out vec3 sun_part;
out vec3 at;
void main() {
    at = position + vec3(cell, 0.0);
    gl_Position = view_projection * vec4(at, 1.0);
    vec3 c = colour.rgb;
    if (highlight == -2 || highlight == int(object)) c = mix(c, highlight_colour, 0.65);
    ambient_part = 0.5 * c;
    sun_part = 0.5 * c * max(dot(normal, sun), 0.0);
}
)";

inline const char* const solid_fragment = "#version 330 core\n" GROUNDLOOM_SHADOW_LOOKUP R"(
uniform sampler2DShadow near_shadow;
uniform mat4 near_matrix;
uniform int shadowed;
in vec3 ambient_part;
in vec3 sun_part;
in vec3 at;
out vec4 colour;
void main() {
    float lit = shadowed != 0 ? shadow_at(near_shadow, near_matrix, at) : 1.0;
    colour = vec4(ambient_part + sun_part * lit, 1.0);
}
)";

// Spheres: a square facing the eye, just large enough to hold the sphere's
// outline in perspective; each pixel casts its ray at the sphere and keeps
// the nearest point it hits, with that point's depth.
inline const char* const sphere_vertex = R"(#version 330 core
layout(location = 0) in vec4 sphere;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 colour;
layout(location = 3) in uint object;
layout(location = 4) in vec2 cell;
uniform mat4 view;
uniform mat4 projection;
uniform int highlight;
uniform vec3 highlight_colour;
out vec3 ray;
flat out vec3 centre;
flat out float radius;
flat out vec3 tint;
void main() {
    centre = (view * vec4(sphere.xyz + vec3(cell, 0.0), 1.0)).xyz;
    radius = sphere.w;
    tint = colour.rgb;
    if (highlight == -2 || highlight == int(object)) tint = mix(tint, highlight_colour, 0.65);
    float d = length(centre);
    if (d <= radius * 1.0001) {
        // The eye is inside: nothing to draw.
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        ray = vec3(0.0);
        return;
    }
    vec3 toward = centre / d;
    vec3 across = normalize(cross(toward, abs(toward.y) < 0.99 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 upward = cross(across, toward);
    float half_side = radius * d / sqrt(d * d - radius * radius);
    ray = centre + (corner.x * across + corner.y * upward) * half_side;
    gl_Position = projection * vec4(ray, 1.0);
}
)";

inline const char* const sphere_fragment = "#version 330 core\n" GROUNDLOOM_SHADOW_LOOKUP R"(
uniform mat4 projection;
uniform mat4 eye_to_world;
uniform vec3 sun_eye;
uniform sampler2DShadow near_shadow;
uniform mat4 near_matrix;
uniform int shadowed;
in vec3 ray;
flat in vec3 centre;
flat in float radius;
flat in vec3 tint;
out vec4 colour;
void main() {
    vec3 dir = normalize(ray);
    float b = dot(dir, centre);
    float disc = b * b - (dot(centre, centre) - radius * radius);
    if (disc < 0.0) discard;
    vec3 hit = dir * (b - sqrt(disc));
    vec3 normal = (hit - centre) / radius;
    vec4 clip = projection * vec4(hit, 1.0);
    gl_FragDepth = clamp(0.5 * clip.z / clip.w + 0.5, 0.0, 1.0);
    float lit = shadowed != 0 ? shadow_at(near_shadow, near_matrix, (eye_to_world * vec4(hit, 1.0)).xyz) : 1.0;
    colour = vec4(tint * (0.5 + 0.5 * max(dot(normal, sun_eye), 0.0) * lit), 1.0);
}
)";

// Lights: round points of a fixed size on the screen, drawn a little
// towards the eye so that a light on a surface is never hidden by it.
// The frame's lights are one buffer of points in world coordinates, each
// with its object's row and its cell's value (object | value << 16).
inline const char* const light_vertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in uint object;
uniform mat4 view_projection;
uniform vec3 eye;
uniform float point_size;
uniform int highlight;         // a cell value, -1 for none
uniform int highlight_object;  // with it, one object's row; -1 for all
uniform vec3 highlight_colour;
out vec3 glow;
void main() {
    vec3 p = position;
    vec3 to_eye = eye - p;
    p += to_eye * min(0.02, 0.05 / max(length(to_eye), 1e-3));
    gl_Position = view_projection * vec4(p, 1.0);
    gl_PointSize = point_size;
    glow = colour.rgb;
    if (int(object >> 16u) == highlight && (highlight_object < 0 || int(object & 65535u) == highlight_object))
        glow = mix(glow, highlight_colour, 0.65);
}
)";

inline const char* const light_fragment = R"(#version 330 core
in vec3 glow;
out vec4 colour;
void main() {
    vec2 d = gl_PointCoord * 2.0 - 1.0;
    if (dot(d, d) > 1.0) discard;
    colour = vec4(glow, 1.0);
}
)";

// The near shadow map, seen from the sun (orthographic): the meshes'
// triangles, spheres as discs facing the sun at the depth of their
// surface.
inline const char* const solid_depth_vertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 4) in vec2 cell;
uniform mat4 view_projection;
void main() { gl_Position = view_projection * vec4(position + vec3(cell, 0.0), 1.0); }
)";

inline const char* const depth_fragment = R"(#version 330 core
void main() {}
)";

inline const char* const sphere_depth_vertex = R"(#version 330 core
layout(location = 0) in vec4 sphere;
layout(location = 1) in vec2 corner;
layout(location = 4) in vec2 cell;
uniform mat4 view;
uniform mat4 projection;
out vec2 across;
flat out float surface_z;
flat out float radius;
void main() {
    vec3 centre = (view * vec4(sphere.xyz + vec3(cell, 0.0), 1.0)).xyz;
    across = corner;
    radius = sphere.w;
    surface_z = centre.z;
    gl_Position = projection * vec4(centre + vec3(corner * sphere.w, 0.0), 1.0);
}
)";

inline const char* const sphere_depth_fragment = R"(#version 330 core
uniform mat4 projection;
in vec2 across;
flat in float surface_z;
flat in float radius;
void main() {
    float d = dot(across, across);
    if (d > 1.0) discard;
    vec4 clip = projection * vec4(0.0, 0.0, surface_z + radius * sqrt(1.0 - d), 1.0);
    gl_FragDepth = clamp(0.5 * clip.z / clip.w + 0.5, 0.0, 1.0);
}
)";

}  // namespace shaders
