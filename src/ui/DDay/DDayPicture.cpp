#include "DDayPicture.hpp"

#include "Common/AppServices.hpp"
#include "DDay/DDayEditor.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace vantro::ui {

QImage readPicture(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || size.width() > kMaxPictureSide ||
        size.height() > kMaxPictureSide ||
        static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels) {
        return {};
    }
    QImage image = reader.read();
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        return {};
    }
    return image;
}

QImage readPicture(const std::filesystem::path& path) {
    return readPicture(QString::fromStdString(path.string()));
}

QImage entryPicture(const DDayData& data, std::size_t index) {
    const auto path = data.imagePathAtIndex(index);
    return path ? readPicture(*path) : QImage();
}

QImage defaultPicture() {
    return imageNamed(QStringLiteral("days_default.png")).toImage();
}

QImage getImageAtIndex(const DDayData& data, std::size_t index) {
    QImage picture = entryPicture(data, index);
    return picture.isNull() ? defaultPicture() : picture;
}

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
