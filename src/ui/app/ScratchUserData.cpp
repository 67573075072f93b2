#include "ScratchUserData.hpp"

#include "Common/Documents.hpp"
#include "Common/UserFolders.hpp"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace vantro::ui {
namespace fs = std::filesystem;

ScratchUserData::ScratchUserData() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    const std::string pattern = (base / "vantro-scratch-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        return;
    }
    const fs::path folder = name.data();
    const fs::path config = folder / "config";
    const fs::path documents = folder / "documents";
    // Both locations are taken before the variables change; a missing source leaves an empty copy.
    const fs::path userConfig = configHome() / "vantro-lite";
    const fs::path userDocuments = documentsDirectoryLocation();
    const auto options = fs::copy_options::recursive | fs::copy_options::copy_symlinks;
    fs::create_directories(config / "vantro-lite", ec);
    fs::create_directories(documents, ec);
    if (fs::exists(userConfig, ec)) {
        fs::copy(userConfig, config / "vantro-lite", options, ec);
    }
    if (fs::exists(userDocuments, ec)) {
        fs::copy(userDocuments, documents, options, ec);
    }
    if (::setenv("XDG_CONFIG_HOME", config.c_str(), 1) != 0 ||
        ::setenv("VANTRO_DOCUMENTS", documents.c_str(), 1) != 0) {
        fs::remove_all(folder, ec);
        return;
    }
    m_folder = folder;
}

ScratchUserData::~ScratchUserData() {
    if (!m_folder.empty()) {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
}

} // namespace vantro::ui
