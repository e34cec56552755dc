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
inline const char* const ground_fragment = "#version 330 core\n" GROUNDLOOM_SHADOW_LOOKUP R"(
uniform usampler2D cell_values;
uniform sampler2D looks;
uniform sampler2DArray swatches;
uniform usampler2D object_values;
uniform usampler2D blocks_drawn;
uniform sampler2DArray tops;
uniform sampler2DShadow near_shadow;
uniform mat4 near_matrix;
uniform int shadowed;
uniform int merge;
uniform int highlight;
uniform vec3 highlight_colour;
uniform float ambient;
uniform float diffuse;
uniform int pictures;  // the pictured blocks' pictures can be read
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

// The texel of the picture of `tile`, standing on `cell`, that the ray
// from `from` along `dir` meets: the picture seen along f (axes r and u),
// row `row` of the table giving its box's middle (cell-local) and half the
// side of the square it fills; the level of the atlas read is as many
// texels across as the picture is pixels, `pixels` a world unit. Alpha 0
// where the ray misses it.
vec4 picture_texel(sampler2D atlas, int row, uint tile, ivec2 cell, vec3 from, vec3 dir, vec3 f, vec3 r, vec3 u,
                   float pixels) {
    vec4 a = texelFetch(picture_table, ivec2(int(tile), row), 0);
    if (a.w <= 0.0) return vec4(0.0);
    vec3 centre = a.xyz + vec3(vec2(cell), 0.0);
    vec3 q = from + dir * (dot(centre - from, f) / dot(dir, f)) - centre;
    vec2 uv = vec2(dot(q, r), dot(q, u)) / (2.0 * a.w) + 0.5;
    if (any(lessThan(uv, vec2(0.0))) || any(greaterThanEqual(uv, vec2(1.0)))) return vec4(0.0);
    int level = clamp(int(floor(log2(32.0 / max(2.0 * a.w * pixels, 1.0)))), 0, 4);
    int side = 32 >> level;
    ivec2 slot = ivec2(int(tile) % 16, int(tile) / 16) * 32;
    return texelFetch(atlas, (slot >> level) + ivec2(uv * float(side)), level);
}

// Walking the cells the segment from p along the unit vector h crosses,
// p's own first: the cell, and the distances along h to its next column
// and row edges.
struct Walk {
    ivec2 cell;
    ivec2 step;
    vec2 delta;
    vec2 edge;
};

Walk start_walk(vec2 p, vec2 h) {
    Walk w;
    w.cell = ivec2(floor(p));
    w.step = ivec2(sign(h));
    w.delta = vec2(h.x != 0.0 ? abs(1.0 / h.x) : 1e9, h.y != 0.0 ? abs(1.0 / h.y) : 1e9);
    w.edge = vec2(h.x > 0.0 ? floor(p.x) + 1.0 - p.x : p.x - floor(p.x),
                  h.y > 0.0 ? floor(p.y) + 1.0 - p.y : p.y - floor(p.y)) * w.delta;
    return w;
}

// On to the next cell; false when it lies beyond `length`.
bool next_cell(inout Walk w, float length) {
    if (min(w.edge.x, w.edge.y) > length) return false;
    if (w.edge.x < w.edge.y) {
        w.cell.x += w.step.x;
        w.edge.x += w.delta.x;
    } else {
        w.cell.y += w.step.y;
        w.edge.y += w.delta.y;
    }
    return true;
}

void main() {
    ivec2 size = textureSize(cell_values, 0);
    ivec2 at = ivec2(floor(world));
    vec2 dx = dFdx(world), dy = dFdy(world);
    uint level = level_at(at);
    vec3 ground = vec3(world, 0.0);
    // What stands on the pictured cells between the eye and this point:
    // walked from the eye's side, the first the ray meets shows.
    float pixels = pixels_at_one / max(dot(ground - eye, look_forward), 1e-3);
    if (merge != 0 && pictures != 0 && level != 1u) {
        vec3 dir = normalize(ground - eye);
        float across = length(dir.xy);
        vec2 towards = across > 1e-6 ? dir.xy / across : vec2(0.0);
        float reach = top * across / max(-dir.z, 1e-3) + 0.5;
        Walk w = start_walk(world - towards * reach, towards);
        ivec2 block = ivec2(-1);
        uint block_level = 0u;
        for (int i = 0; i < 4; ++i) {
            if (w.cell >> 3 != block) {
                block = w.cell >> 3;
                block_level = level_at(w.cell);
            }
            uint tile = block_level == 2u ? texelFetch(object_values, w.cell, 0).r : 0u;
            if (tile != 0u) {
                vec4 texel =
                    picture_texel(sprites, 0, tile, w.cell, eye, dir, look_forward, look_right, look_up, pixels);
                if (texel.a >= 0.5) {
                    vec3 c = texel.rgb / texel.a;
                    if (int(tile) == highlight) c = mix(c, highlight_colour, 0.65);
                    colour = vec4(c, 1.0);
                    return;
                }
            }
            if (!next_cell(w, reach)) break;
        }
    }
    ivec2 cell = clamp(at, ivec2(0), size - 1);
    uint value = texelFetch(cell_values, cell, 0).r;
    vec4 look = texelFetch(looks, ivec2(int(value), 0), 0);
    vec3 c = look.rgb;
    if (look.a > 0.5)
        c = textureGrad(swatches, vec3(world - vec2(cell), float(value)), dx, dy).rgb;
    bool on_objects = all(greaterThanEqual(at, ivec2(0))) && all(lessThan(at, textureSize(object_values, 0)));
    if (merge != 0 && on_objects && level == 0u) {
        uint tile = texelFetch(object_values, at, 0).r;
        if (tile != 0u) {
            vec4 top_view = textureGrad(tops, vec3(world - vec2(at), float(tile)), dx, dy);
            if (int(tile) == highlight) top_view.rgb = mix(top_view.rgb, highlight_colour * top_view.a, 0.65);
            c = c * (1.0 - top_view.a) + top_view.rgb;
        }
    }
    float lit = 1.0;
    if (shadowed != 0 && level == 1u) {
        lit = shadow_at(near_shadow, near_matrix, ground);
    } else if (shadowed != 0 && pictures != 0 && level == 2u) {
        // The pictured cells towards the sun whose tiles' outlines, seen
        // from the sun, cover this point.
        float across = length(sun.xy);
        vec2 towards = across > 1e-6 ? sun.xy / across : vec2(0.0);
        float reach = top * across / max(sun.z, 1e-3) + 0.5;
        Walk w = start_walk(world, towards);
        for (int i = 0; i < 4; ++i) {
            uint tile = level_at(w.cell) == 2u ? texelFetch(object_values, w.cell, 0).r : 0u;
            if (tile != 0u &&
                picture_texel(sun_sprites, 1, tile, w.cell, ground, sun, sun_forward, sun_right, sun_up, pixels).a >=
                    0.5) {
                lit = 0.0;
                break;
            }
            if (!next_cell(w, reach)) break;
        }
    }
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
