// The resources a drawing names: texts from the string tables and pictures by file name.
//
//     localized("Settings");                 // the default string table
//     imageNamed("bg_num.png");              // null pixmap when there is no such picture
#pragma once

#include <QPixmap>
#include <QString>
#include <string_view>

namespace vantro::ui {

// The text of `key` in a string table (the default table when `table` is empty), the entry made for
// `context` first when there is one (see StringTable::lookup).
QString localized(std::string_view key, std::string_view table = {}, std::string_view context = {});
// A picture of the resources by file name, cached; a null pixmap when it does not exist.
QPixmap imageNamed(const QString& name);

} // namespace vantro::ui
