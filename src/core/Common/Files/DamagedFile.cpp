/*
 * Moves a file aside to the first unused damaged name beside it and reports the move as a notice.
 */
#include "DamagedFile.hpp"

#include "FileNotices.hpp"

#include <string>
#include <system_error>

namespace vantro {

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        return std::nullopt;
    }
    // n=1 tries "<path>.damaged", n=2 "<path>.damaged-2" and so on; after 9999 taken names it
    // gives up.
    for (int n = 1; n < 10000; ++n) {
        std::filesystem::path aside = path;
        aside += n == 1 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
        // A dangling link also counts as taken, since symlink_status does not follow it.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) {
            continue;
        }
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            return std::nullopt;
        }
        reportFileNotice({FileNotice::Kind::KeptAside, path, aside});
        return aside;
    }
    return std::nullopt;
}

} // namespace vantro
