// Shared pieces of the artwork generator: the output folder, the font, the canvas, saving, and the table
// of painters. Each tool's pictures live in their own file, which registers its painter:
//
//   namespace { const artwork::Painter kMyTool("my tool", [] { ... artwork::save(image, "bg_x.png"); }); }
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace artwork {

inline QString& outputFolder() {
    static QString folder;
    return folder;
}

inline QFont font(double pixels, bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(pixels));
    f.setBold(bold);
    return f;
}

inline void save(const QImage& image, const QString& name) {
    const QString path = outputFolder() + QLatin1Char('/') + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
}

inline QImage canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

struct NamedPainter {
    const char* name;
    std::function<void()> paint;
};

inline std::vector<NamedPainter>& painters() {
    static std::vector<NamedPainter> all;
    return all;
}

// Registers a group of pictures at static initialisation; main() paints every group in turn.
struct Painter {
    Painter(const char* name, std::function<void()> paint) { painters().push_back({name, std::move(paint)}); }
};

} // namespace artwork
