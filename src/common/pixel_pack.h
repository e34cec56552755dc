#pragma once
// Lines of RGB32 pixels (as QImage holds them) packed into 24-bit lines.
#include <QRgb>

#include <cstdint>

// `width` pixels into 3 * `width` bytes: red, green, blue a pixel, or blue,
// green, red with `blue_first`.
void pack_line(const QRgb* src, int width, std::uint8_t* dst, bool blue_first = false);
