// The user's base folders as the XDG base-directory rules give them.
//
//     configHome() / "vantro-lite" / "preferences.plist"
#pragma once

#include <filesystem>

namespace vantro {

// $HOME, or the account's home folder from the password database.
std::filesystem::path homeFolder();
// $XDG_CONFIG_HOME when it is an absolute path, otherwise $HOME/.config.
std::filesystem::path configHome();
// $XDG_DATA_HOME when it is an absolute path, otherwise $HOME/.local/share.
std::filesystem::path dataHome();

} // namespace vantro
