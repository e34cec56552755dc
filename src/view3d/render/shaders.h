#pragma once
// The GLSL 3.30 programs of the 3D view.
//
// Light: a part facing the sun takes its colour x (ambient + diffuse x
// the cosine of its angle to the sun); in a shadow only the ambient half.
// Shadows come from two shadow maps: the near one, of the cells drawn
// with their meshes, and the far one, of the cells drawn as pictures.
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
uniform sampler2DShadow far_shadow;
uniform mat4 near_matrix;
uniform mat4 far_matrix;
uniform int shadowed;
uniform int merge;
uniform int highlight;
uniform vec3 highlight_colour;
uniform float ambient;
uniform float diffuse;
in vec2 world;
out vec4 colour;
void main() {
    ivec2 size = textureSize(cell_values, 0);
    ivec2 at = ivec2(floor(world));
    ivec2 cell = clamp(at, ivec2(0), size - 1);
    vec2 dx = dFdx(world), dy = dFdy(world);
    uint value = texelFetch(cell_values, cell, 0).r;
    vec4 look = texelFetch(looks, ivec2(int(value), 0), 0);
    vec3 c = look.rgb;
    if (look.a > 0.5)
        c = textureGrad(swatches, vec3(world - vec2(cell), float(value)), dx, dy).rgb;
    bool on_objects = all(greaterThanEqual(at, ivec2(0))) && all(lessThan(at, textureSize(object_values, 0)));
    // 0: the block's tiles seen from above, 1: its meshes, 2: its pictures.
    uint level = on_objects ? texelFetch(blocks_drawn, at / 8, 0).r : 0u;
    if (merge != 0 && on_objects && level == 0u) {
        uint tile = texelFetch(object_values, at, 0).r;
        if (tile != 0u) {
            vec4 top = textureGrad(tops, vec3(world - vec2(at), float(tile)), dx, dy);
            if (int(tile) == highlight) top.rgb = mix(top.rgb, highlight_colour * top.a, 0.65);
            c = c * (1.0 - top.a) + top.rgb;
        }
    }
    float lit = 1.0;
    if (shadowed != 0 && level == 1u) lit = shadow_at(near_shadow, near_matrix, vec3(world, 0.0));
    else if (shadowed != 0 && level == 2u) lit = shadow_at(far_shadow, far_matrix, vec3(world, 0.0));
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
inline const char* const light_vertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in uint object;
layout(location = 4) in vec2 cell;
uniform mat4 view_projection;
uniform vec3 eye;
uniform float point_size;
uniform int highlight;
uniform vec3 highlight_colour;
out vec3 glow;
void main() {
    vec3 p = position + vec3(cell, 0.0);
    vec3 to_eye = eye - p;
    p += to_eye * min(0.02, 0.05 / max(length(to_eye), 1e-3));
    gl_Position = view_projection * vec4(p, 1.0);
    gl_PointSize = point_size;
    glow = colour.rgb;
    if (highlight == -2 || highlight == int(object)) glow = mix(glow, highlight_colour, 0.65);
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

// Far cells: each a picture of its tile seen from the eye's direction (a
// slot of the sprite atlas), one point a cell as large on the screen as
// the tile's bounding sphere, in front as far as its nearest point.
inline const char* const sprite_vertex = R"(#version 330 core
layout(location = 4) in vec2 cell;
uniform mat4 view_projection;
uniform vec3 eye;
uniform vec3 sprite_centre;
uniform float sprite_radius;
uniform float pixels_at_one;
void main() {
    vec3 c = sprite_centre + vec3(cell, 0.0);
    vec4 middle = view_projection * vec4(c, 1.0);
    vec4 nearest = view_projection * vec4(c + normalize(eye - c) * sprite_radius, 1.0);
    if (middle.w <= 0.0 || nearest.w <= 0.0) {
        gl_Position = vec4(0.0, 0.0, 2.0, 1.0);
        gl_PointSize = 1.0;
        return;
    }
    gl_Position = vec4(middle.xy / middle.w * nearest.w, nearest.z, nearest.w);
    gl_PointSize = 2.0 * sprite_radius * pixels_at_one / middle.w;
}
)";

inline const char* const sprite_fragment = R"(#version 330 core
uniform sampler2D sprites;
uniform vec4 slot;  // the tile's slot in the atlas: corner and size
uniform int highlight;
uniform vec3 highlight_colour;
out vec4 colour;
void main() {
    vec4 texel = texture(sprites, slot.xy + vec2(gl_PointCoord.x, 1.0 - gl_PointCoord.y) * slot.zw);
    if (texel.a < 0.5) discard;
    vec3 c = texel.rgb / texel.a;
    if (highlight != 0) c = mix(c, highlight_colour, 0.65);
    colour = vec4(c, 1.0);
}
)";

// Shadow maps, seen from the sun (orthographic): the meshes' triangles,
// spheres as discs facing the sun at the depth of their surface, and far
// cells as the coverage of their tile seen from the sun (a slot of the sun
// atlas) a sphere's radius nearer than the tile's middle.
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

inline const char* const sprite_depth_vertex = R"(#version 330 core
layout(location = 4) in vec2 cell;
uniform mat4 view_projection;
uniform vec3 sun;
uniform vec3 sprite_centre;
uniform float sprite_radius;
uniform float texels_per_unit;
void main() {
    vec3 c = sprite_centre + vec3(cell, 0.0);
    vec4 middle = view_projection * vec4(c, 1.0);
    vec4 nearest = view_projection * vec4(c + sun * sprite_radius, 1.0);
    gl_Position = vec4(middle.xy, nearest.z, 1.0);
    gl_PointSize = 2.0 * sprite_radius * texels_per_unit;
}
)";

inline const char* const sprite_depth_fragment = R"(#version 330 core
uniform sampler2D sprites;
uniform vec4 slot;
void main() {
    if (texture(sprites, slot.xy + vec2(gl_PointCoord.x, 1.0 - gl_PointCoord.y) * slot.zw).a < 0.5) discard;
}
)";

}  // namespace shaders
