// The document directory: the folder of the user's data files (*.db) and pictures.
//
// It is, in order of precedence: the folder given to `setDocumentsDirectory` (the --documents option of
// both programs; a relative one within the working directory, as any path on a command line), the
// VANTRO_DOCUMENTS environment variable (a relative one within the home folder, since a variable
// outlives the directory it was set in), or $XDG_DATA_HOME/vantro-lite/Documents. It is created when
// first asked for.
//
//     auto path = documentPath("holidayNations.db");   // <documents>/holidayNations.db
//     documentPath("../x");                             // none: a file name never leaves the folder
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vantro {

// The folder (created if missing; when that fails the path is still returned and writes there fail).
std::filesystem::path documentsDirectory();
// The same folder, not created (readers that must leave the disk as it is).
std::filesystem::path documentsDirectoryLocation();
// Overrides the folder for the rest of the process (a relative one is taken within the working directory
// now); an empty path returns to the default.
void setDocumentsDirectory(std::filesystem::path folder);

// A name that stays in the folder it is joined to: not empty, not ".", without "/", ".." or a NUL character.
bool isPlainFileName(std::string_view fileName);

// The path of a plain file name in `folder`; none for a name that is not plain.
std::optional<std::filesystem::path> pathInFolder(const std::filesystem::path& folder,
                                                  std::string_view fileName);
// The same in the document directory.
std::optional<std::filesystem::path> documentPath(std::string_view fileName);

} // namespace vantro
