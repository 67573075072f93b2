/*
 * Reads compiled gettext catalogues directly and answers text lookups from them. lookup builds a
 * language chain from the device context. It tries the context-qualified key first and the plain
 * key second, asking each language's catalogue under the locale directory, and returns the first
 * translation found or else the key. All catalogues go through one process-wide State, whose mutex
 * guards the chosen directory and the catalogue cache. setLocaleDirectory and reload empty that
 * cache, so later lookups read the files again.
 */
#include "StringTable.hpp"

#include "Common/Files/DataDirectories.hpp"
#include "Common/Files/RegularFile.hpp"
#include "Common/Settings/DeviceContext.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <system_error>
#include <vector>

namespace vantro {
namespace {

// kMagic is the catalogue's magic word read little-endian; reading kSwappedMagic instead means the
// file was written in the other byte order.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
// The header is seven 32-bit words; fromBytes reads only the first five.
constexpr std::size_t kHeaderSize = 28;

// Builds a word from the four bytes at offset in the given order; the caller must ensure offset +
// 4 <= bytes.size().
std::uint32_t readWord(std::string_view bytes, std::size_t offset, bool bigEndian) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i]));
        value |= bigEndian ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

// Language and table names become path components: letters, digits, "_" and "-" only.
bool isPlainName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Language "de" with region "AT" gives {"de_AT", "de", "en"}, while "en" with no region gives
// {"en"}. Duplicates are kept once and names that are not plain are dropped. "en" is always plain,
// so the chain is never empty.
std::vector<std::string> languageChain(const DeviceContext& context) {
    std::vector<std::string> chain;
    const auto add = [&chain](const std::string& name) {
        if (isPlainName(name) && std::find(chain.begin(), chain.end(), name) == chain.end()) {
            chain.push_back(name);
        }
    };
    if (!context.region.empty()) {
        add(context.language + "_" + context.region);
    }
    add(context.language);
    add("en");
    return chain;
}

// Every field of this State is read or written only with mutex held.
struct State {
    std::mutex mutex;
    std::filesystem::path directory; // empty: the default
    // By .mo path; null for a catalogue that is missing or unreadable.
    std::unordered_map<std::string, std::shared_ptr<const MessageCatalogue>> catalogues;
};

State& state() {
    static State s;
    return s;
}

std::filesystem::path defaultLocaleDirectory() {
    // The variable is read on every call while no directory is set, and an empty value counts as
    // unset.
    if (const char* dir = std::getenv("VANTRO_LOCALE_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    return bundledLocaleDirectory();
}

std::filesystem::path currentDirectory(const State& s) {
    return s.directory.empty() ? defaultLocaleDirectory() : s.directory;
}

const MessageCatalogue* catalogue(State& s, const std::filesystem::path& path) {
    // try_emplace first inserts a null entry. A missing or malformed file is therefore remembered
    // as null and not read again until the cache is cleared.
    auto [it, inserted] = s.catalogues.try_emplace(path.string());
    if (inserted) {
        if (auto loaded = MessageCatalogue::fromFile(path)) {
            it->second = std::make_shared<const MessageCatalogue>(std::move(*loaded));
        }
    }
    return it->second.get();
}

} // namespace

std::optional<MessageCatalogue> MessageCatalogue::fromBytes(std::string_view bytes) {
    if (bytes.size() < kHeaderSize) {
        return std::nullopt;
    }
    const std::uint32_t magic = readWord(bytes, 0, false);
    if (magic != kMagic && magic != kSwappedMagic) {
        return std::nullopt;
    }
    const bool bigEndian = magic == kSwappedMagic;
    const std::uint32_t revision = readWord(bytes, 4, bigEndian);
    // Only major revisions 0 and 1 are accepted; the minor revision in the low 16 bits is ignored.
    if ((revision >> 16) > 1) {
        return std::nullopt;
    }
    // The values are widened to 64 bits so that originals + count * 8 cannot wrap around for any
    // 32-bit inputs; with count 0xFFFFFFFF the sum simply exceeds size and the file is refused.
    const std::uint64_t count = readWord(bytes, 8, bigEndian);
    const std::uint64_t originals = readWord(bytes, 12, bigEndian);
    const std::uint64_t translations = readWord(bytes, 16, bigEndian);
    const std::uint64_t size = bytes.size();
    // Each table holds count entries of 8 bytes (length, then offset). Because index < count,
    // every readWord in entry stays within the bytes after this check.
    if (originals + count * 8 > size || translations + count * 8 > size) {
        return std::nullopt;
    }

    // The text of a table entry up to its first NUL (the singular of a plural entry); none when the
    // entry points outside the file.
    const auto entry = [&](std::uint64_t table, std::uint64_t index) -> std::optional<std::string_view> {
        const std::uint64_t length = readWord(bytes, static_cast<std::size_t>(table + index * 8), bigEndian);
        const std::uint64_t offset =
            readWord(bytes, static_cast<std::size_t>(table + index * 8 + 4), bigEndian);
        // Computed in 64 bits, so a huge offset plus length is refused rather than wrapping past
        // the check.
        if (offset + length > size) {
            return std::nullopt;
        }
        std::string_view text =
            bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
        // With no NUL, find returns npos and the whole text is kept; the plural entry
        // "apple\0apples" gives "apple".
        return text.substr(0, text.find('\0'));
    };

    MessageCatalogue catalogue;
    catalogue.m_messages.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto key = entry(originals, i);
        const auto text = entry(translations, i);
        // One entry pointing outside the file rejects the whole catalogue.
        if (!key || !text) {
            return std::nullopt;
        }
        // The empty key holds the catalogue's header, not a message.
        if (!key->empty() && !text->empty()) {
            // try_emplace keeps the first of duplicate keys.
            catalogue.m_messages.try_emplace(std::string(*key), std::string(*text));
        }
    }
    return catalogue;
}

std::optional<MessageCatalogue> MessageCatalogue::fromFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = readRegularFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return fromBytes(*bytes);
}

const std::string* MessageCatalogue::find(std::string_view key) const {
    // The map is keyed by std::string, so a string is built from the view for each lookup.
    const auto it = m_messages.find(std::string(key));
    return it == m_messages.end() ? nullptr : &it->second;
}

std::string StringTable::lookup(std::string_view key, std::string_view table) {
    return lookup(key, table, {});
}

std::string StringTable::lookup(std::string_view key, std::string_view table, std::string_view context) {
    if (table.empty()) {
        table = kDefaultTable;
    }
    // Table names containing "/", "." or other characters are refused and the key comes back
    // untranslated, so a lookup never builds a path outside the language directories.
    if (key.empty() || !isPlainName(table)) {
        return std::string(key);
    }
    const std::vector<std::string> languages = languageChain(DeviceContext::current());
    const std::string fileName = std::string(table) + ".mo";
    // Without a context, inContext stays empty and the loop below skips it.
    const std::string inContext = context.empty() ? std::string() : keyInContext(context, key);

    State& s = state();
    // The lock is held while catalogues are read from disk, so concurrent lookups wait for a first
    // read.
    std::lock_guard lock(s.mutex);
    const std::filesystem::path directory = currentDirectory(s);
    // The context key is tried in every language before the plain key is tried in any. In German
    // with context "mail", "mail\x04To" in "de" is found before a plain "To" in "de_AT".
    for (const std::string_view wanted : {std::string_view(inContext), key}) {
        if (wanted.empty()) {
            continue;
        }
        for (const std::string& language : languages) {
            // For example <directory>/de_AT/LC_MESSAGES/vantro.mo.
            const MessageCatalogue* messages = catalogue(s, directory / language / "LC_MESSAGES" / fileName);
            if (messages == nullptr) {
                continue;
            }
            if (const std::string* text = messages->find(wanted)) {
                return *text;
            }
        }
    }
    return std::string(key);
}

std::string StringTable::keyInContext(std::string_view context, std::string_view key) {
    // Byte 0x04 separates msgctxt from msgid, as gettext stores context entries.
    return std::string(context) + '\x04' + std::string(key);
}

std::filesystem::path StringTable::localeDirectory() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return currentDirectory(s);
}

void StringTable::setLocaleDirectory(std::filesystem::path directory) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.directory = std::move(directory);
    // Results of lookup are copies, so clearing the cache leaves no caller holding a pointer into
    // a dropped catalogue.
    s.catalogues.clear();
}

void StringTable::reload() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.catalogues.clear();
}

} // namespace vantro
