// A scratch copy of the user's data for a run that must not change it (rendering a screen to a file):
// the preference folder and the document folder are copied into a temporary folder, and the process is
// pointed at the copies (XDG_CONFIG_HOME, VANTRO_DOCUMENTS). Screens then show the user's data, and
// whatever they save on the way (registered defaults, a data file written on opening) goes to the copy,
// which is removed with this object, and also when the process is ended by SIGTERM, SIGINT or SIGHUP.
//
// The copy holds contents, never links: a regular file, or a link to one, becomes a new regular file with
// its bytes (so a save in the copy can never write through a link to the user's file, and a dangling link
// creates nothing); sub-folders are copied, links to folders, FIFOs, sockets and devices are skipped, as
// is a file larger than kMaxDataFileBytes. Nothing is read in a way that can wait.
//
//     ScratchUserData scratch; // before anything reads the preference store or the documents
#pragma once

#include <filesystem>

namespace vantro::ui {

class ScratchUserData {
public:
    ScratchUserData();
    ~ScratchUserData();
    ScratchUserData(const ScratchUserData&) = delete;
    ScratchUserData& operator=(const ScratchUserData&) = delete;

    // Empty when no temporary folder could be made: the caller must not go on (it would write the
    // user's own data).
    const std::filesystem::path& folder() const { return m_folder; }

    // Copies the contents of `from` into the existing folder `to` as described above.
    static void copyContents(const std::filesystem::path& from, const std::filesystem::path& to);

private:
    std::filesystem::path m_folder;
};

} // namespace vantro::ui
