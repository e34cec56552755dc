/*
 * Paints the picture afresh at each call; nothing is cached.
 */
#include "common/unreadable_picture.h"

#include <QPainter>
#include <QPen>

QImage unreadable_picture() {
    constexpr int kSize = 40;
    QImage picture(kSize, kSize, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    QPainter p(&picture);
    p.setPen(QPen(QColor(255, 0, 0), 3));
    // Index 39, so the strokes run between 4 and 35.
    const int last = kSize - 1;
    p.drawLine(4, 4, last - 4, last - 4);
    p.drawLine(4, last - 4, last - 4, 4);
    return picture;
}
