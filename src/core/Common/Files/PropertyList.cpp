/*
 * Implements the property-list value model and converts it to and from XML through libplist.
 * Reading first screens the raw text for size, NUL bytes and nesting depth, and rewrites dates
 * libplist cannot hold into strings. It then parses the text under the C number locale and walks
 * the node tree with PlistNodeReader into PlistValue. Writing walks the other way with
 * PlistNodeWriter, building owned nodes and handing each child to its container only once it is
 * built; dates and unsigned integers that libplist's setters cannot take go through small XML
 * fragments. writeFile reports any failure as a SaveFailed notice.
 */
#include "PropertyList.hpp"

#include "AtomicFile.hpp"
#include "Common/Text/CNumberLocale.hpp"
#include "Common/Text/NumberText.hpp"
#include "FileNotices.hpp"
#include "RegularFile.hpp"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <plist/plist.h>

namespace vantro {

// ---- PlistDictionary ---------------------------------------------------------------------------------

PlistDictionary::PlistDictionary(std::initializer_list<Entry> entries) {
    // Goes through set, so a key repeated in the list keeps its last value at the position of its
    // first appearance.
    for (const Entry& entry : entries) {
        set(entry.first, entry.second);
    }
}

// A linear search in insertion order, so each lookup costs time proportional to the number of
// entries.
const PlistValue* PlistDictionary::get(std::string_view key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key) {
            return &entry.second;
        }
    }
    return nullptr;
}

PlistValue* PlistDictionary::get(std::string_view key) {
    // Reuses the const lookup; the cast removes only the const that this call added, since *this
    // is not const here.
    return const_cast<PlistValue*>(std::as_const(*this).get(key));
}

void PlistDictionary::set(std::string key, PlistValue value) {
    // An existing key keeps its position and only its value changes, so a file written back keeps
    // its layout.
    if (PlistValue* existing = get(key)) {
        *existing = std::move(value);
        return;
    }
    m_entries.emplace_back(std::move(key), std::move(value));
}

bool PlistDictionary::remove(std::string_view key) {
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->first == key) {
            // erase keeps the remaining entries in their order.
            m_entries.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> PlistDictionary::keys() const {
    std::vector<std::string> out;
    out.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        out.push_back(entry.first);
    }
    return out;
}

bool operator==(const PlistDictionary& a, const PlistDictionary& b) {
    // Keys are unique within each dictionary, so equal sizes plus every key of a found in b with
    // an equal value means the same entries in any order.
    if (a.size() != b.size()) {
        return false;
    }
    for (const PlistDictionary::Entry& entry : a) {
        const PlistValue* other = b.get(entry.first);
        if (other == nullptr || !(*other == entry.second)) {
            return false;
        }
    }
    return true;
}

// ---- PlistValue --------------------------------------------------------------------------------------

PlistValue::Kind PlistValue::kind() const {
    // Indexed by the variant's alternative index, so this table must follow the declared order of
    // m_value; both the int64 and uint64 alternatives report Integer.
    static constexpr Kind kinds[] = {Kind::String, Kind::Integer, Kind::Integer,
                                     Kind::Real,   Kind::Boolean, Kind::Date,
                                     Kind::Data,   Kind::Array,   Kind::Dictionary};
    return kinds[m_value.index()];
}

void PlistValue::setUnsigned(std::uint64_t value) {
    // Example: 5u is stored as int64 5 and so equals PlistValue(5); 2^63 does not fit and stays
    // uint64.
    if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        m_value = static_cast<std::int64_t>(value);
    } else {
        m_value = value;
    }
}

std::optional<std::string> PlistValue::asString() const {
    if (const auto* s = std::get_if<std::string>(&m_value)) {
        return *s;
    }
    return std::nullopt;
}

std::optional<std::int64_t> PlistValue::asInteger() const {
    if (const auto* i = std::get_if<std::int64_t>(&m_value)) {
        return *i;
    }
    return std::nullopt;
}

std::optional<std::uint64_t> PlistValue::asUnsigned() const {
    // A non-negative signed value converts, and -1 gives none; values above INT64_MAX exist only
    // as uint64.
    if (const auto* i = std::get_if<std::int64_t>(&m_value); i != nullptr && *i >= 0) {
        return static_cast<std::uint64_t>(*i);
    }
    if (const auto* u = std::get_if<std::uint64_t>(&m_value)) {
        return *u;
    }
    return std::nullopt;
}

std::optional<double> PlistValue::asReal() const {
    if (const auto* d = std::get_if<double>(&m_value)) {
        return *d;
    }
    // Integers convert too; those above 2^53 may lose precision as double.
    if (const auto* i = std::get_if<std::int64_t>(&m_value)) {
        return static_cast<double>(*i);
    }
    if (const auto* u = std::get_if<std::uint64_t>(&m_value)) {
        return static_cast<double>(*u);
    }
    return std::nullopt;
}

std::optional<bool> PlistValue::asBool() const {
    if (const auto* b = std::get_if<bool>(&m_value)) {
        return *b;
    }
    return std::nullopt;
}

std::optional<Instant> PlistValue::asDate() const {
    if (const auto* d = std::get_if<Instant>(&m_value)) {
        return *d;
    }
    return std::nullopt;
}

const PlistValue* PlistValue::at(std::size_t index) const {
    const PlistArray* array = asArray();
    // Gives nullptr both for a non-array and for an index past the end.
    return array != nullptr && index < array->size() ? &(*array)[index] : nullptr;
}

const PlistValue* PlistValue::get(std::string_view key) const {
    const PlistDictionary* dictionary = asDictionary();
    return dictionary != nullptr ? dictionary->get(key) : nullptr;
}

bool operator==(const PlistValue& a, const PlistValue& b) {
    // Compares the variants, so the kinds must match: int64 1 and double 1.0 differ, while
    // dictionaries compare order-free through their own operator.
    return a.m_value == b.m_value;
}

// ---- libplist ----------------------------------------------------------------------------------------

namespace detail {

struct PlistFree {
    // Frees a node with all its children, so only roots and nodes not yet attached may be owned
    // this way.
    void operator()(void* node) const { plist_free(node); }
};
// The one owner of libplist nodes: a tree root, or a node not yet handed to a container.
using PlistNode = std::unique_ptr<void, PlistFree>;

struct MallocFree {
    void operator()(void* p) const { std::free(p); }
};
using MallocText = std::unique_ptr<char, MallocFree>;

// The Unix time of 2001-01-01T00:00:00Z, the reference of plist dates: 11323 days times 86400
// seconds.
inline constexpr long long kUnixOf2001 = 978307200;

// An upper bound of the array and dictionary nesting that libplist's recursive parser would reach, or
// false when it exceeds `limit`. Comments, CDATA sections and processing instructions are skipped as
// the parser skips them; a tag with '<' inside or an unterminated construct is refused outright.
bool nestingWithin(std::string_view xml, int limit) {
    auto startsAt = [&](std::size_t i, std::string_view prefix) {
        return xml.substr(i, prefix.size()) == prefix;
    };
    auto skipPast = [&](std::size_t from, std::string_view end) -> std::size_t {
        const std::size_t at = xml.find(end, from);
        return at == std::string_view::npos ? at : at + end.size();
    };
    int depth = 0;
    std::size_t i = 0;
    while ((i = xml.find('<', i)) != std::string_view::npos) {
        if (startsAt(i, "<!--")) {
            // skipPast gives npos for an unterminated construct, which the check after the
            // branches refuses.
            i = skipPast(i + 4, "-->");
        } else if (startsAt(i, "<![CDATA[")) {
            i = skipPast(i + 9, "]]>");
        } else if (startsAt(i, "<?")) {
            i = skipPast(i + 2, "?>");
        } else {
            const std::size_t end = xml.find('>', i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            // The text between '<' and '>'; a '<' inside it means the real tag was never closed.
            const std::string_view tag = xml.substr(i + 1, end - i - 1);
            if (tag.find('<') != std::string_view::npos) {
                return false;
            }
            const bool closing = !tag.empty() && tag.front() == '/';
            const std::string_view body = closing ? tag.substr(1) : tag;
            const std::string_view name = body.substr(0, body.find_first_of(" \t\r\n/"));
            if (closing) {
                // Only the exact names close a level, and depth never drops below zero.
                if ((name == "array" || name == "dict") && depth > 0) {
                    --depth;
                }
            } else if (!tag.empty() && tag.back() != '/' &&
                       (name.starts_with("array") || name.starts_with("dict"))) {
                // Opening names are matched by prefix, so a name such as arrayx also counts, which
                // makes the result an upper bound. A self-closing <array/> opens no level;
                // "<dict><array/></dict>" reaches depth 1.
                if (++depth > limit) {
                    return false;
                }
            }
            i = end + 1;
        }
        // An unterminated comment, CDATA section or processing instruction refuses the whole text.
        if (i == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// "YYYY-MM-DDTHH:MM:SSZ" (the year may have fewer digits) to seconds since 2001.
std::optional<long long> secondsFromIso(std::string_view text) {
    // Each field is a whole number up to its separator; the year may carry a sign.
    long long fields[6] = {};
    // Example: "2001-01-01T00:00:00Z" splits into 2001, 1, 1, 0, 0, 0.
    constexpr char kSeparators[6] = {'-', '-', 'T', ':', ':', 'Z'};
    std::size_t at = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        // For a signed year the search starts past the leading '-', so the sign is not taken for
        // the first separator: "-44-03-15T00:00:00Z" gives year -44.
        const std::size_t end = text.find(kSeparators[i], i == 0 && text.starts_with('-') ? 1 : at);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const auto value = wholeNumber(text.substr(at, end - at));
        // Only the year may be negative, and each field is bounded before it is cast and
        // multiplied.
        if (!value || (i > 0 && *value < 0) || *value > 100000 || *value < -100000) {
            return std::nullopt;
        }
        fields[i] = *value;
        at = end + 1;
    }
    const int year = static_cast<int>(fields[0]);
    const auto month = static_cast<unsigned>(fields[1]);
    const auto day = static_cast<unsigned>(fields[2]);
    const long long hour = fields[3];
    const long long minute = fields[4];
    const long long second = fields[5];
    const std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{month},
                                          std::chrono::day{day}};
    // ymd.ok() rejects dates such as February 30; a second of 60 is allowed.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 60) {
        return std::nullopt;
    }
    const long long days = std::chrono::sys_days{ymd}.time_since_epoch().count();
    // Trace: 2001-01-01T00:00:00Z is day 11323 since 1970, and 11323 * 86400 = 978307200 minus
    // kUnixOf2001 gives 0.
    return days * 86400 + hour * 3600 + minute * 60 + second - kUnixOf2001;
}

// Rewrites each <date> that secondsFromIso rejects or whose year is outside 1..9999 as a <string>
// with the same text, and each <date/> as <string/>, so libplist reads them as strings. Gives none
// when nothing changed, so the caller keeps the original text.
std::optional<std::string> unreadableDatesAsText(std::string_view xml) {
    constexpr std::string_view kOpen = "<date>";
    constexpr std::string_view kClose = "</date>";
    std::optional<std::string> out;
    std::size_t copied = 0;
    const auto replace = [&](std::size_t from, std::size_t to, std::string_view with) {
        if (!out) {
            out.emplace();
        }
        // Appends the untouched text since the last replacement, then the substitute; copied marks
        // how much of xml is already in out.
        out->append(xml.substr(copied, from - copied)).append(with);
        copied = to;
    };
    for (std::size_t at = 0; at < xml.size();) {
        const std::size_t empty = xml.find("<date/>", at);
        const std::size_t open = xml.find(kOpen, at);
        // A missing tag gives npos, which compares greater than any position, so this runs only
        // when a <date/> comes before the next <date>.
        if (empty < open) { // <date/> holds no date at all
            replace(empty, empty + 7, "<string/>");
            at = empty + 7;
            continue;
        }
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = xml.find(kClose, open);
        if (close == std::string_view::npos) {
            break; // the reader refuses the document
        }
        const std::string_view text = xml.substr(open + kOpen.size(), close - open - kOpen.size());
        // The year ends at the first '-' after position 0, so a leading sign stays with it.
        // Example: "0000-01-01T00:00:00Z" parses, but year 0 turns it into a string.
        const auto year = wholeNumber(text.substr(0, text.find('-', 1)));
        if (!secondsFromIso(text) || !year || *year < 1 || *year > 9999) { // a date has a year 1 to 9999
            replace(open, close + kClose.size(), "<string>" + std::string(text) + "</string>");
        }
        at = close + kClose.size();
    }
    // The tail is appended only when something was replaced.
    if (out) {
        out->append(xml.substr(copied));
    }
    return out;
}

std::optional<std::string> isoFromSeconds(long long sinceReference) {
    const long long unix = sinceReference + kUnixOf2001;
    long long days = unix / 86400;
    // Division truncates toward zero, so the remainder is corrected. For unix -1 it gives days 0
    // and rest -1, which become days -1 and rest 86399: 1969-12-31T23:59:59Z.
    long long rest = unix % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    const int year = static_cast<int>(ymd.year());
    // Only four-digit years are written; outside them the caller refuses the date.
    if (year < 1 || year > 9999) {
        return std::nullopt;
    }
    // Example: sinceReference -1 gives "2000-12-31T23:59:59Z".
    return zeroPadded(year, 4) + '-' + zeroPadded(static_cast<unsigned>(ymd.month()), 2) + '-' +
           zeroPadded(static_cast<unsigned>(ymd.day()), 2) + 'T' + zeroPadded(rest / 3600, 2) + ':' +
           zeroPadded(rest / 60 % 60, 2) + ':' + zeroPadded(rest % 60, 2) + 'Z';
}

// libplist's XML reader and writer, which read and write <real> with strtod/printf: in the C locale.
PlistNode nodeFromXml(std::string_view xml) {
    plist_t node = nullptr;
    // Held for the whole parse so that strtod reads <real> text in the C locale.
    const ScopedCNumberLocale cNumbers;
    // node stays null when parsing fails, which gives an empty owner that callers test.
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &node);
    return PlistNode(node);
}

std::optional<std::string> xmlOfNode(plist_t node) {
    char* xml = nullptr;
    std::uint32_t length = 0;
    {
        const ScopedCNumberLocale cNumbers;
        // The guard ends before the copy; the buffer belongs to libplist and is released with its
        // own free function below.
        plist_to_xml(node, &xml, &length);
    }
    if (xml == nullptr) {
        return std::nullopt;
    }
    std::string out(xml, length);
    plist_to_xml_free(xml);
    return out;
}

// A single node made by libplist's own XML reader: the way to a date outside libplist's 32-bit date
// setter and to an unsigned integer above INT64_MAX.
PlistNode nodeFromFragment(const std::string& element) {
    // The <plist> wrapper makes the element the document's root, so the returned owner holds that
    // single node.
    return nodeFromXml("<plist>" + element + "</plist>");
}

std::optional<Instant> readDate(plist_t node) {
    std::int32_t sec = 0;
    std::int32_t usec = 0;
    plist_get_date_val(node, &sec, &usec);
    // Any result but INT32_MIN is used directly, with the microseconds as a fraction.
    if (sec != std::numeric_limits<std::int32_t>::min()) {
        return Instant{static_cast<double>(sec) + static_cast<double>(usec) / 1e6};
    }
    // The getter saturates outside 1932..2069; the XML writer prints the full value.
    const PlistNode copy(plist_copy(node));
    // The full value is read back from the XML form of a copy and parsed with secondsFromIso, so
    // whole seconds only.
    const std::optional<std::string> xml = xmlOfNode(copy.get());
    if (!xml) {
        return std::nullopt;
    }
    const std::string& text = *xml;
    const std::size_t open = text.find("<date>");
    const std::size_t close = text.find("</date>");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return std::nullopt;
    }
    const auto seconds = secondsFromIso(std::string_view(text).substr(open + 6, close - open - 6));
    if (!seconds) {
        return std::nullopt;
    }
    return Instant{static_cast<double>(*seconds)};
}

struct PlistNodeReader {
    // Converts one node by its type; depth counts enclosing containers and rises only on entering
    // an array or dictionary. A failed child or unsupported type gives none, which fails the whole
    // read.
    static std::optional<PlistValue> read(plist_t node, int depth) {
        switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            std::uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return PlistValue(value != 0);
        }
        case PLIST_UINT: {
            std::uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // A value above INT64_MAX is either a true unsigned value or a negative signed one,
            // and isWide tells which.
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
                isWide(node, value)) {
                return PlistValue(value);
            }
            // Negative integers are stored as their two's complement.
            return PlistValue(static_cast<std::int64_t>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return PlistValue(value);
        }
        case PLIST_STRING: {
            char* raw = nullptr;
            plist_get_string_val(node, &raw);
            // Owns the malloc'd copy, so it is freed once it has been copied into the std::string.
            MallocText text(raw);
            return PlistValue(std::string(raw != nullptr ? raw : ""));
        }
        case PLIST_DATA: {
            char* raw = nullptr;
            std::uint64_t length = 0;
            plist_get_data_val(node, &raw, &length);
            MallocText bytes(raw);
            const auto* begin = reinterpret_cast<const std::uint8_t*>(raw);
            // A null buffer is read as empty data.
            return PlistValue(raw != nullptr ? PlistData(begin, begin + length) : PlistData{});
        }
        case PLIST_DATE: {
            auto date = readDate(node);
            // An unreadable date fails the whole read.
            return date ? std::optional<PlistValue>(*date) : std::nullopt;
        }
        case PLIST_ARRAY:
            return readArray(node, depth + 1);
        case PLIST_DICT:
            return readDictionary(node, depth + 1);
        case PLIST_UID: {
            // As the XML form shows it.
            std::uint64_t value = 0;
            plist_get_uid_val(node, &value);
            PlistDictionary dictionary;
            // Becomes a one-entry dictionary {CF$UID: n}, so writing it back produces a
            // dictionary, not a UID.
            dictionary.set("CF$UID", PlistValue(value));
            return PlistValue(std::move(dictionary));
        }
        default:
            return std::nullopt;
        }
    }

    // libplist keeps whether an integer was read as unsigned beyond INT64_MAX; only a comparison shows it.
    static bool isWide(plist_t node, std::uint64_t value) {
        // An unsigned node holding the same number compares equal only when node also holds it as
        // unsigned.
        PlistNode probe(plist_new_uint(value));
        return plist_compare_node_value(probe.get(), node) == 0;
    }

    static std::optional<PlistValue> readArray(plist_t node, int depth) {
        // The root container gets depth 1, so up to kMaxDepth nested containers are accepted, as
        // in the writer and nestingWithin.
        if (depth > PropertyList::kMaxDepth) {
            return std::nullopt;
        }
        PlistArray array;
        const std::uint32_t count = plist_array_get_size(node);
        array.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            auto item = read(plist_array_get_item(node, i), depth);
            if (!item) {
                return std::nullopt;
            }
            array.push_back(std::move(*item));
        }
        return PlistValue(std::move(array));
    }

    static std::optional<PlistValue> readDictionary(plist_t node, int depth) {
        if (depth > PropertyList::kMaxDepth) {
            return std::nullopt;
        }
        PlistDictionary dictionary;
        plist_dict_iter iter = nullptr;
        plist_dict_new_iter(node, &iter);
        // The iterator is released with free() on every way out of the function.
        const std::unique_ptr<void, MallocFree> ownIter(iter);
        while (true) {
            char* rawKey = nullptr;
            plist_t item = nullptr;
            // item stays null after the last entry, which ends the loop; key still frees whatever
            // key that call gave.
            plist_dict_next_item(node, iter, &rawKey, &item);
            MallocText key(rawKey);
            if (item == nullptr) {
                break;
            }
            auto value = read(item, depth);
            // A failed child or a missing key fails the whole dictionary. Entries are appended
            // directly rather than through set, skipping its linear search, so reading stays
            // linear in the number of keys.
            if (!value || rawKey == nullptr) {
                return std::nullopt;
            }
            // libplist's dictionary has unique keys already (a repeated key keeps the last value).
            dictionary.m_entries.emplace_back(std::string(rawKey), std::move(*value));
        }
        return PlistValue(std::move(dictionary));
    }
};

struct PlistNodeWriter {
    // The order matters because asReal also accepts integers and asUnsigned accepts non-negative
    // int64. Integers are caught first, so only a uint64 above INT64_MAX reaches asUnsigned and
    // only a double reaches asReal.
    static PlistNode write(const PlistValue& value, int depth) {
        if (auto text = value.asString()) {
            // A NUL would cut the C string short, so such a string is refused rather than
            // truncated.
            if (text->find('\0') != std::string::npos) {
                return nullptr;
            }
            return PlistNode(plist_new_string(text->c_str()));
        }
        if (auto integer = value.asInteger()) {
            // Negative values go as their two's complement, which the reader's PLIST_UINT case
            // casts back.
            return PlistNode(plist_new_uint(static_cast<std::uint64_t>(*integer)));
        }
        if (auto wide = value.asUnsigned()) {
            // Built from XML so that libplist holds it as unsigned beyond INT64_MAX, which isWide
            // recognises on reading.
            return nodeFromFragment("<integer>" + std::to_string(*wide) + "</integer>");
        }
        if (auto real = value.asReal()) {
            return PlistNode(plist_new_real(*real));
        }
        if (auto flag = value.asBool()) {
            return PlistNode(plist_new_bool(*flag ? 1 : 0));
        }
        if (auto date = value.asDate()) {
            return writeDate(*date);
        }
        if (const PlistData* bytes = value.asData()) {
            // An empty vector's data() may be null, so a static byte gives libplist a valid
            // pointer with length 0.
            static const char none = 0;
            return PlistNode(plist_new_data(
                bytes->empty() ? &none : reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        }
        // Leaves are written at any depth; only entering a container counts against kMaxDepth.
        if (depth + 1 > PropertyList::kMaxDepth) {
            return nullptr;
        }
        if (const PlistArray* items = value.asArray()) {
            PlistNode array(plist_new_array());
            for (const PlistValue& item : *items) {
                PlistNode child = write(item, depth + 1);
                if (!child) {
                    return nullptr;
                }
                // Ownership passes to the array only after the child is built. On a failure the
                // partly built array is freed by its owner.
                plist_array_append_item(array.get(), child.release());
            }
            return array;
        }
        if (const PlistDictionary* entries = value.asDictionary()) {
            PlistNode dictionary(plist_new_dict());
            for (const auto& [key, item] : *entries) {
                PlistNode child = write(item, depth + 1);
                // Any failing child or a key holding NUL drops the whole dictionary.
                if (!child || key.find('\0') != std::string::npos) {
                    return nullptr;
                }
                plist_dict_set_item(dictionary.get(), key.c_str(), child.release());
            }
            return dictionary;
        }
        return nullptr;
    }

    static PlistNode writeDate(Instant instant) {
        if (!std::isfinite(instant.seconds)) {
            return nullptr;
        }
        // Rounds down: 1.9 and 1.0 both store 1, and -0.5 stores -1.
        const double whole = std::floor(instant.seconds);
        if (whole >= std::numeric_limits<std::int32_t>::min() &&
            whole <= std::numeric_limits<std::int32_t>::max()) {
            // Within the 32-bit setter's range, 0 microseconds are passed, so the fraction is
            // dropped.
            return PlistNode(plist_new_date(static_cast<std::int32_t>(whole), 0));
        }
        // Years 1 to 9999 span about ±3.2e11 seconds around 2001.
        if (std::fabs(whole) > 4e11) {
            // Checked before the cast to long long, so isoFromSeconds only sees values it can
            // convert.
            return nullptr;
        }
        const auto iso = isoFromSeconds(static_cast<long long>(whole));
        // isoFromSeconds refuses years outside 1..9999, and then nothing is written.
        return iso ? nodeFromFragment("<date>" + *iso + "</date>") : nullptr;
    }
};

} // namespace detail

// ---- Reading and writing -----------------------------------------------------------------------------

namespace PropertyList {

// Refused before libplist sees it: empty text, a length that does not fit libplist's 32-bit length
// argument, NUL bytes, and nesting beyond kMaxDepth.
std::optional<PlistValue> parse(std::string_view xml) {
    // XML text never holds NUL; libplist would take one into a string and then abort reading it.
    if (xml.empty() || xml.size() >= std::numeric_limits<std::uint32_t>::max() ||
        xml.find('\0') != std::string_view::npos || !detail::nestingWithin(xml, kMaxDepth)) {
        return std::nullopt;
    }
    const std::optional<std::string> readable = detail::unreadableDatesAsText(xml);
    if (readable) {
        // xml now views the rewritten copy, which lives until the function returns.
        xml = *readable;
    }
    const detail::PlistNode root = detail::nodeFromXml(xml);
    if (!root) {
        return std::nullopt;
    }
    // The root is read at depth 0, so a top-level container counts as depth 1.
    return detail::PlistNodeReader::read(root.get(), 0);
}

std::optional<std::string> toXml(const PlistValue& value) {
    const detail::PlistNode root = detail::PlistNodeWriter::write(value, 0);
    if (!root) {
        return std::nullopt;
    }
    return detail::xmlOfNode(root.get());
}

std::optional<PlistValue> readFile(const std::filesystem::path& path) {
    // Gives none for a missing file, one that is not regular, or one that is too large, so parse
    // never sees such input.
    const std::optional<std::string> bytes = readRegularFile(path);
    if (!bytes) {
        return std::nullopt;
    }
    return parse(*bytes);
}

bool writeFile(const std::filesystem::path& path, const PlistValue& value,
               std::optional<std::filesystem::perms> permissions) {
    const auto xml = toXml(value);
    // Both a value that cannot be written and a failed write end in the same notice, and the old
    // file stays in place.
    if (xml.has_value() && writeFileAtomically(path, *xml, permissions)) {
        return true;
    }
    reportFileNotice({FileNotice::Kind::SaveFailed, path, {}});
    return false;
}

} // namespace PropertyList

} // namespace vantro
