/*
 * Computes the editor's widget rectangles from the window size: the picture at the left, two lists
 * stacked beside it, and a row of fields with captions below. Each rectangle is rounded to pixels,
 * and later ones are built from the rounded sizes turned back into twips, so the order of the
 * steps matters.
 */
#include "tile/tile_edit_layout.h"

#include "common/numbers.h"

#include <algorithm>

namespace {

constexpr float kListWidth = 1455;  // the file and object lists keep their design width
constexpr float kFieldHeight = 375;
constexpr float kCaptionHeight = 255;
constexpr int kFields = 8;

int pixels(float twips) {
    const auto p = numbers::to_int16(static_cast<double>(twips) / kTwipsPerPixel);
    if (p) return *p;
    // Sizes beyond 16 bits stop at the nearer limit.
    return twips < 0 ? -32768 : 32767;
}

// A rectangle given in twips, in whole pixels; negative sizes become 0.
QRect rect(float left, float top, float width, float height) {
    return QRect(pixels(left), pixels(top), std::max(0, pixels(width)), std::max(0, pixels(height)));
}

float twips(int pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

}  // namespace

TileEditLayout tile_edit_layout(float width, float height) {
    TileEditLayout l;
    l.picture = rect(0, 0, width - kListWidth - 200, height - kFieldHeight - kCaptionHeight - 800);
    // For a height of 7500 twips, 6070 remain, which round to 405 pixels and read back as 6075.
    const float picture_height = twips(l.picture.height());
    const float list_left = width - kListWidth - 150;
    l.file_list = rect(list_left, 0, kListWidth, picture_height / 2);
    l.object_list =
        rect(list_left, twips(l.file_list.top()) + twips(l.file_list.height()), kListWidth, picture_height / 2);
    // A width of 9600 gives (9600 - 800) / 8 = 1100 twips per field.
    const float field_width = (width - 100.0f * kFields) / kFields;
    const float field_top = twips(l.picture.top()) + picture_height + 50;
    for (int i = 0; i < kFields; ++i) {
        const auto k = static_cast<std::size_t>(i);
        l.fields[k] = rect((field_width + 50) * static_cast<float>(i) + 50, field_top, field_width, kFieldHeight);
        const QRect& f = l.fields[k];
        l.captions[k] =
            rect(twips(f.left()), twips(f.top()) + twips(f.height()) + 50, twips(f.width()), kCaptionHeight);
    }
    return l;
}

TileEditLayout tile_edit_layout_for_inner(QSize inner) {
    return tile_edit_layout(twips(inner.width()) + kFrameWidthTwips, twips(inner.height()) + kFrameHeightTwips);
}
