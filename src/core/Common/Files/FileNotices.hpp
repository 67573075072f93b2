// What the user must hear about the data files: a damaged file kept aside, and a save that failed.
//
// The shared file pieces report here (`keepAside`, `PropertyList::writeFile`), so every tool's files are
// covered without a line of its own. The application installs one listener that tells the user on
// screen; without a listener (the command line, tests) a notice goes nowhere. The listener is called on
// the thread that reported.
//
//     setFileNoticeListener([](const FileNotice& notice) { ... show an alert ... });
//     reportFileNotice({FileNotice::Kind::SaveFailed, path, {}});
#pragma once

#include <filesystem>
#include <functional>

namespace vantro {

struct FileNotice {
    enum class Kind {
        KeptAside,  // `file` could not be read; its bytes now lie at `aside`
        SaveFailed, // `file` could not be written; the user's changes are not on the disk
    };
    Kind kind;
    std::filesystem::path file;
    std::filesystem::path aside;
};

using FileNoticeListener = std::function<void(const FileNotice&)>;

// Replaces the listener (an empty one removes it).
void setFileNoticeListener(FileNoticeListener listener);
void reportFileNotice(const FileNotice& notice);

} // namespace vantro
