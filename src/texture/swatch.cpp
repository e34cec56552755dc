#include "texture/swatch.h"

#include "ui/unreadable_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

PalettePicture draw_swatch(const QString& file_name) {
    QImageReader reader(file_name);
    const QImage image = reader.read();
    if (image.isNull()) {
        return {unreadable_picture(),
                QStringLiteral("%1: cannot be read as a picture (%2)")
                    .arg(QDir::toNativeSeparators(file_name), reader.errorString())};
    }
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
