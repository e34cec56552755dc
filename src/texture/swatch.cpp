#include "texture/swatch.h"

#include "common/bounded_read.h"
#include "common/unreadable_picture.h"
#include "texture/texture_text.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace {

// A reader of the swatch file opened in `file`, whose size the header gave
// as allowed; empty `reason` when so.
struct OpenSwatch {
    QFile file;
    QImageReader reader;
    QSize size;
    QString reason;
};

void open_swatch(const QString& file_name, OpenSwatch& open) {
    if (!open_ordinary_file(file_name, open.file, &open.reason)) return;
    open.reader.setDevice(&open.file);
    // The size comes from the picture's header: a huge picture is refused
    // before any of it is decoded.
    open.size = open.reader.size();
    if (!open.reader.canRead() || !open.size.isValid()) {
        open.reason = TextureText::tr("cannot be read as a picture (%1)").arg(open.reader.errorString());
        return;
    }
    if (open.size.width() > kMaxSwatchSide || open.size.height() > kMaxSwatchSide) {
        open.reason = TextureText::tr("cannot be read as a picture (%1 x %2 pixels, more than the %3 x %3 of a swatch)")
                          .arg(open.size.width())
                          .arg(open.size.height())
                          .arg(kMaxSwatchSide);
    }
}

}  // namespace

SwatchHeader read_swatch_header(const QString& file_name) {
    OpenSwatch open;
    open_swatch(file_name, open);
    return {open.reason.isEmpty() ? open.size : QSize(), open.reason};
}

SwatchImage read_swatch_image(const QString& file_name) {
    OpenSwatch open;
    open_swatch(file_name, open);
    if (!open.reason.isEmpty()) return {QImage(), open.reason};
    QImageReader& reader = open.reader;
    // Formats that can decode straight to the button's size do so; the
    // others are decoded whole and stretched by draw_swatch().
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) reader.setScaledSize(QSize(kSwatchSize, kSwatchSize));
    // A format whose header lies about its size still may not decode more
    // than a swatch of the largest size takes.
    reader.setAllocationLimit(kMaxSwatchSide * kMaxSwatchSide * 8 / (1024 * 1024) + 1);  // MiB, 8 bytes a pixel at most
    const QImage image = reader.read();
    if (image.isNull())
        return {QImage(), TextureText::tr("cannot be read as a picture (%1)").arg(reader.errorString())};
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
