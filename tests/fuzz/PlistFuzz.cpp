// libFuzzer target for the property-list reader: any input must parse or fail cleanly, and whatever
// parses and can be written must read back to the same text.
#include "Common/Files/PropertyList.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto value = vantro::PropertyList::parse(input);
    if (!value) {
        return 0;
    }
    const auto xml = vantro::PropertyList::toXml(*value);
    if (!xml) {
        return 0;
    }
    const auto again = vantro::PropertyList::parse(*xml);
    if (!again || vantro::PropertyList::toXml(*again) != xml) {
        std::abort();
    }
    return 0;
}
