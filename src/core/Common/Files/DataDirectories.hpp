// Where the program's read-only data lives: the resources (pictures, sounds, data lists), the compiled
// string tables and the program's own libraries that are loaded on first use.
//
// An installed program finds them beside itself, in <prefix>/share/vantro-lite and
// <prefix>/<libdir>/vantro-lite (reached from the folder of its own executable, so an install into any
// prefix works); a program run from the build tree uses the source tree's resources and the build tree's
// catalogues and libraries. Never the working directory or a folder named by the environment.
//
//     bundledResourceDirectory();   // /usr/share/vantro-lite/resources, or <source>/resources
//     bundledLocaleDirectory();     // /usr/share/vantro-lite/locale, or <build>/locale
//     bundledLibraryDirectory();    // /usr/lib/x86_64-linux-gnu/vantro-lite, or <build>/lib
#pragma once

#include <filesystem>

namespace vantro {

std::filesystem::path bundledResourceDirectory();
std::filesystem::path bundledLocaleDirectory();
std::filesystem::path bundledLibraryDirectory();

} // namespace vantro
