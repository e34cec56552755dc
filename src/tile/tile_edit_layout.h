#pragma once
// Where the tile editor's widgets go for a window size. Sizes are worked
// out in twips (1/1440 inch, 15 to a pixel) in single precision, and a size
// that the rule reads back from a widget is read back as the widget holds
// it, in whole pixels.
#include <QRect>

#include <array>

struct TileEditLayout {
    QRect picture;
    QRect file_list;
    QRect object_list;
    std::array<QRect, 8> fields;
    std::array<QRect, 8> captions;  // each under its field
};

inline constexpr int kTwipsPerPixel = 15;
// What the window's frame (borders, title and menu rows) adds to its inner
// area, in twips: the rule is stated for the outer size.
inline constexpr float kFrameWidthTwips = 120;
inline constexpr float kFrameHeightTwips = 660;

// The layout, in pixels, for a window of outer size `width` x `height`
// twips. Sizes that come out below zero are 0.
TileEditLayout tile_edit_layout(float width, float height);

// The layout for an inner area of `inner` pixels.
TileEditLayout tile_edit_layout_for_inner(QSize inner);
