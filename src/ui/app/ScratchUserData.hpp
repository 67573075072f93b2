// A scratch copy of the user's data for a run that must not change it (rendering a screen to a file):
// the preference folder and the document folder are copied into a temporary folder, and the process is
// pointed at the copies (XDG_CONFIG_HOME, VANTRO_DOCUMENTS). Screens then show the user's data, and
// whatever they save on the way (registered defaults, a data file written on opening) goes to the copy,
// which is removed with this object.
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

private:
    std::filesystem::path m_folder;
};

} // namespace vantro::ui
