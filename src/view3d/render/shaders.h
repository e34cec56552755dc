#pragma once
// The GLSL 3.30 programs of the 3D view.
namespace shaders {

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
inline const char* const ground_fragment = R"(#version 330 core
uniform usampler2D cell_values;
uniform sampler2D looks;
uniform sampler2DArray swatches;
uniform usampler2D object_values;
uniform usampler2D blocks_drawn;
uniform sampler2DArray tops;
uniform int merge;
uniform int highlight;
uniform vec3 highlight_colour;
uniform float light;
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
    if (merge != 0 && all(greaterThanEqual(at, ivec2(0))) && all(lessThan(at, textureSize(object_values, 0))) &&
        texelFetch(blocks_drawn, at / 8, 0).r == 0u) {
        uint tile = texelFetch(object_values, at, 0).r;
        if (tile != 0u) {
            vec4 top = textureGrad(tops, vec3(world - vec2(at), float(tile)), dx, dy);
            if (int(tile) == highlight) top.rgb = mix(top.rgb, highlight_colour * top.a, 0.65);
            c = c * (1.0 - top.a) + top.rgb;
        }
    }
    colour = vec4(c * light, 1.0);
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
out vec3 shade;
void main() {
    gl_Position = view_projection * vec4(position + vec3(cell, 0.0), 1.0);
    vec3 c = colour.rgb;
    if (highlight == -2 || highlight == int(object)) c = mix(c, highlight_colour, 0.65);
    shade = c * (0.5 + 0.5 * max(dot(normal, sun), 0.0));
}
)";

inline const char* const solid_fragment = R"(#version 330 core
in vec3 shade;
out vec4 colour;
void main() { colour = vec4(shade, 1.0); }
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

inline const char* const sphere_fragment = R"(#version 330 core
uniform mat4 projection;
uniform vec3 sun_eye;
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
    colour = vec4(tint * (0.5 + 0.5 * max(dot(normal, sun_eye), 0.0)), 1.0);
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

}  // namespace shaders
