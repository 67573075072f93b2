// Where the program's read-only data lives: the resources (pictures, sounds, data lists) and the
// compiled string tables.
//
// An installed program finds them beside itself, in <prefix>/share/vantro-lite (reached from the folder
// of its own executable, so an install into any prefix works); a program run from the build tree uses
// the source tree's resources and the build tree's catalogues.
//
//     bundledResourceDirectory();   // /usr/share/vantro-lite/resources, or <source>/resources
//     bundledLocaleDirectory();     // /usr/share/vantro-lite/locale, or <build>/locale
#pragma once

#include <filesystem>

namespace vantro {

std::filesystem::path bundledResourceDirectory();
std::filesystem::path bundledLocaleDirectory();

} // namespace vantro
