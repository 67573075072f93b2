// Whole-file atomic writes.
//
// The bytes go to a new temporary file in the target's own folder (".<name>.<random>.tmp"), which is
// flushed to the disk and then renamed over the target: readers see either the old file or the complete
// new one, never a mix. On any failure (missing or read-only folder, full disk, a folder in the
// target's place) the function returns false, the old file is left as it was and the temporary file is
// removed. A target that is a symbolic link is written through: the link stays and its target is replaced.
// An existing target keeps its permission bits; a new one gets the usual 0666 less the umask. With
// `permissions` given, the file gets exactly those bits (from the moment the temporary file is made),
// whatever it had before: `owner_read | owner_write` keeps private data to its owner.
//
// A writer holds a lock on its temporary file until the rename. Each write first removes the temporary
// files of that name pattern in the folder whose lock is free: what interrupted writes (a crash, a kill)
// left behind, in any process. Writes in progress elsewhere keep theirs.
//
//     if (!writeFileAtomically(documentPath, bytes)) { /* nothing changed on disk */ }
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vantro {

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::optional<std::filesystem::perms> permissions = std::nullopt);

} // namespace vantro
