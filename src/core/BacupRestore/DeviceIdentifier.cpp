/*
 * Keeps one random version-4 UUID in the preference store. deviceIdentifier reuses the stored text
 * when isUUIDText accepts it. Otherwise it makes a new one with makeRandomUUID, stores it and
 * synchronises the store.
 */
#include "DeviceIdentifier.hpp"

#include <array>
#include <cstdint>
#include <random>

namespace vantro {

std::string makeRandomUUID() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    // Four 32-bit words fill the 16 bytes, and each word is spread low byte first.
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (std::size_t j = 0; j < 4; ++j) {
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 groups: 32 hex digits plus 4
        // dashes make 36 characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

bool isUUIDText(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') {
                return false;
            }
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::string deviceIdentifier(PreferenceStore& store) {
    std::string stored = store.stringForKey(kBackupDeviceIdentifier);
    // An empty or malformed stored value fails the length or character check and is replaced.
    if (isUUIDText(stored)) {
        return stored;
    }
    std::string made = makeRandomUUID();
    store.setString(kBackupDeviceIdentifier, made);
    store.synchronize();
    return made;
}

} // namespace vantro
