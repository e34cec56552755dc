#pragma once
// The objects of one tile: a name and seven single-precision numbers each,
// in the order the file stores them and the editor's fields 1 to 7 show them.
#include <QByteArray>

#include <array>
#include <cstdint>

struct TileObject {
    // 8-bit text exactly as stored in the file; shown as Latin-1.
    QByteArray name;
    float x_pos = 0;
    float y_pos = 0;
    float z_pos = 0;
    float s = 0;
    float sx = 0;
    float sy = 0;
    float sz = 0;

    // Columns 1 to 7: "X pos", "Y pos", "Z pos", "S", "Sx", "Sy", "Sz".
    float column(int i) const {
        switch (i) {
            case 1:
                return x_pos;
            case 2:
                return y_pos;
            case 3:
                return z_pos;
            case 4:
                return s;
            case 5:
                return sx;
            case 6:
                return sy;
            default:
                return sz;
        }
    }
    void set_column(int i, float v) {
        switch (i) {
            case 1:
                x_pos = v;
                break;
            case 2:
                y_pos = v;
                break;
            case 3:
                z_pos = v;
                break;
            case 4:
                s = v;
                break;
            case 5:
                sx = v;
                break;
            case 6:
                sy = v;
                break;
            default:
                sz = v;
                break;
        }
    }
    bool operator==(const TileObject&) const = default;
};

// The caption of column 1 to 7: "X pos" ... "Sz".
inline const char* column_caption(int column) {
    static const char* const captions[] = {"X pos", "Y pos", "Z pos", "S", "Sx", "Sy", "Sz"};
    return captions[column < 1 || column > 7 ? 6 : column - 1];
}

struct TileDefinition {
    static constexpr int kMaxObjects = 200;
    // Number of objects, 0 to 200.
    std::int16_t object_count = 0;
    // Rows 1 to 200; rows[0] is row 1.
    std::array<TileObject, kMaxObjects> rows{};

    TileObject& row(int i) { return rows[static_cast<std::size_t>(i - 1)]; }
    const TileObject& row(int i) const { return rows[static_cast<std::size_t>(i - 1)]; }
};
