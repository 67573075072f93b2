// The device identifier that names a backup: a random UUID made for this application the first time it
// is asked for and kept in the preference store. It is never derived from the hardware or the machine.
//
//     std::string id = deviceIdentifier(store);   // "3F2504E0-4F89-41D3-9A0C-0305E82C3301"
#pragma once

#include "Common/Settings/PreferenceStore.hpp"

#include <string>
#include <string_view>

namespace vantro {

inline constexpr const char* kBackupDeviceIdentifier = "kBackupDeviceIdentifier";

// The stored identifier; a new one is made, stored and synchronised when none is stored (or the stored
// value is not a UUID).
std::string deviceIdentifier(PreferenceStore& store);

// A new random (version 4) UUID in upper-case hex, 8-4-4-4-12.
std::string makeRandomUUID();

// Whether a text is a UUID in the 8-4-4-4-12 hex form (either case).
bool isUUIDText(std::string_view text);

} // namespace vantro
