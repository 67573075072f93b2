// Pictures of the Days Until entries: reading them safely, the default picture, the 480 x 480 square a
// chosen photo becomes, and their PNG bytes.
//
// A file that does not decode, or whose picture is larger than kMaxPictureSide on a side, counts as no
// picture: it reads as a null image, and the default picture "days_default.png" is shown instead. Files
// are read through the shared reader (regular files only, never waiting on a FIFO, at most
// DDayData::kMaxPictureFileBytes); an entry's picture must moreover lie in the document folder itself,
// not behind a link.
#pragma once

#include "DDay/DDayData.hpp"

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>

namespace vantro::ui {

inline constexpr int kMaxPictureSide = 12000;
inline constexpr qint64 kMaxPicturePixels = 30'000'000;

// The picture in a file the user chose (a link to one is followed), upright by its orientation tag; null
// when it cannot be read or is too large.
QImage readPicture(const QString& path);
QImage readPicture(const std::filesystem::path& path);
// The entry's own picture, or null when it has none or its file cannot be read.
QImage entryPicture(const DDayData& data, std::size_t index);
// getImageAtIndex: the entry's picture, else the default picture.
QImage getImageAtIndex(const DDayData& data, std::size_t index);
QImage defaultPicture();

// A picture scaled to fill a 480 x 480 square, centred, the overflow of its longer side cut off.
QImage squarePicture(const QImage& picture);
std::string pngBytes(const QImage& picture);

} // namespace vantro::ui
