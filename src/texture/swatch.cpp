#include "texture/swatch.h"

#include "ui/unreadable_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

PalettePicture draw_swatch(const QString& file_name) {
    const QString shown = QDir::toNativeSeparators(file_name);
    QImageReader reader(file_name);
    // The size comes from the picture's header: a huge picture is refused
    // before any of it is decoded.
    const QSize size = reader.size();
    if (size.width() > kMaxSwatchSide || size.height() > kMaxSwatchSide) {
        return {unreadable_picture(),
                QStringLiteral("%1: cannot be read as a picture (%2 x %3 pixels, more than the %4 x %4 of a swatch)")
                    .arg(shown)
                    .arg(size.width())
                    .arg(size.height())
                    .arg(kMaxSwatchSide)};
    }
    // Formats that can decode straight to the button's size do so; the
    // others are decoded whole and stretched below.
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(QSize(kSwatchSize, kSwatchSize));
    // A format whose header tells no size still may not decode more than a
    // swatch of the largest size takes.
    reader.setAllocationLimit(kMaxSwatchSide * kMaxSwatchSide * 8 / (1024 * 1024) + 1);  // MiB, 8 bytes a pixel at most
    const QImage image = reader.read();
    if (image.isNull())
        return {unreadable_picture(), QStringLiteral("%1: cannot be read as a picture (%2)").arg(shown, reader.errorString())};
    // The swatch fills the whole square, whatever its size; see-through
    // parts show the white of the button.
    QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, kSwatchSize, kSwatchSize), image);
    painter.end();
    return {swatch, QString()};
}
