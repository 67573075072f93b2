/*
 * Turns picture bytes into images for the Days Until entries, and a chosen photo into the bytes
 * that are saved. Both a chosen file and an entry's stored picture go through decodePicture, which
 * checks the size in the header against the side and pixel limits before decoding anything. An
 * oversized or undecodable picture becomes a null image, and getImageAtIndex swaps that null image
 * for the bundled default. squarePicture and then pngBytes turn a chosen photo into the square PNG
 * that is stored.
 */
#include "DDayPicture.hpp"

#include "Common/Files/RegularFile.hpp"
#include "Common/Services/AppServices.hpp"
#include "DDay/DDayEditor.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace vantro::ui {

namespace {

// Absent bytes, with no file or no stored picture, give a null image at once.
QImage decodePicture(const std::optional<std::string>& bytes) {
    if (!bytes) {
        return {};
    }
    QByteArray data = QByteArray::fromStdString(*bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Auto-transform applies the orientation tag, so the decoded picture comes out upright.
    reader.setAutoTransform(true);
    // The size is read from the header before any pixels are decoded, so a huge picture is refused
    // without its memory being allocated. For example, 10000 x 4000 passes both side limits, but
    // its 40,000,000 pixels exceed kMaxPicturePixels.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide ||
        size.height() > kMaxPictureSide ||
        static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels) {
        return {};
    }
    QImage image = reader.read();
    // The body can still fail to decode even when the header passed the checks.
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return {};
    }
    return image;
}

} // namespace

QImage readPicture(const QString& path) {
    return readPicture(std::filesystem::path(path.toStdString()));
}

QImage readPicture(const std::filesystem::path& path) {
    return decodePicture(readRegularFile(path, DDayData::kMaxPictureFileBytes));
}

QImage entryPicture(const DDayData& data, std::size_t index) {
    return decodePicture(data.pictureAtIndex(index));
}

QImage defaultPicture() {
    return imageNamed(QStringLiteral("days_default.png")).toImage();
}

QImage getImageAtIndex(const DDayData& data, std::size_t index) {
    QImage picture = entryPicture(data, index);
    return picture.isNull() ? defaultPicture() : picture;
}

// The square is filled with black first, so it stays all black when the source rectangle has no
// width. Otherwise the chosen part of the picture is scaled over the whole square.
QImage squarePicture(const QImage& picture) {
    const int side = DDayEditor::kPictureSide;
    QImage square(side, side, QImage::Format_RGB32);
    square.fill(Qt::black);
    const Rect source =
        squareFillSourceRect(static_cast<float>(picture.width()), static_cast<float>(picture.height()));
    if (source.width > 0) {
        QPainter p(&square);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, side, side), picture,
                    QRectF(source.x, source.y, source.width, source.height));
    }
    return square;
}

std::string pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

} // namespace vantro::ui
