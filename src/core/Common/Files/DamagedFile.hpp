// Keeping a damaged data file aside before a tool writes a fresh one.
//
// A file the program cannot read is never replaced silently: before the first write, the old bytes move to
// a name beside it that no later copy reuses ("<name>.damaged", then "<name>.damaged-2", "-3", ...).
//
// Each file kept aside is reported as a `FileNotice` (FileNotices.hpp), which the application shows once.
//
//     if (auto aside = keepAside(path)) { /* the old file is at *aside */ }
#pragma once

#include <filesystem>
#include <optional>

namespace vantro {

// Moves `path` to the first free "<path>.damaged[-N]" name and returns it; none when there is nothing at
// `path` or the move fails (the file then stays where it is).
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path);

} // namespace vantro
