#include "texture/swatch.h"

#include "common/file_verdict.h"
#include "common/unreadable_picture.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

SwatchImage read_swatch_image(const QString& file_name) {
    const FileVerdict verdict = file_verdict(file_name);
    if (!verdict.readable_file()) return {QImage(), verdict.reason};
    QImageReader reader(file_name);
    // The size comes from the picture's header: a huge picture is refused
    // before any of it is decoded.
    const QSize size = reader.size();
    if (size.width() > kMaxSwatchSide || size.height() > kMaxSwatchSide) {
        return {QImage(),
                QStringLiteral("cannot be read as a picture (%1 x %2 pixels, more than the %3 x %3 of a swatch)")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(kMaxSwatchSide)};
    }
    // Formats that can decode straight to the button's size do so; the
    // others are decoded whole and stretched by draw_swatch().
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(QSize(kSwatchSize, kSwatchSize));
    // A format whose header tells no size still may not decode more than a
    // swatch of the largest size takes.
    reader.setAllocationLimit(kMaxSwatchSide * kMaxSwatchSide * 8 / (1024 * 1024) + 1);  // MiB, 8 bytes a pixel at most
    const QImage image = reader.read();
    if (image.isNull()) return {QImage(), QStringLiteral("cannot be read as a picture (%1)").arg(reader.errorString())};
    return {image, QString()};
}

PalettePicture draw_swatch(const QString& file_name) {
    const SwatchImage read = read_swatch_image(file_name);
    if (read.image.isNull())
        return {unreadable_picture(), QDir::toNativeSeparators(file_name) + QStringLiteral(": ") + read.reason};
    // The swatch fills the whole square, whatever its size; see-through
    // parts show the white of the button.
    QImage swatch(kSwatchSize, kSwatchSize, QImage::Format_RGB32);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, kSwatchSize, kSwatchSize), read.image);
    painter.end();
    return {swatch, QString()};
}
