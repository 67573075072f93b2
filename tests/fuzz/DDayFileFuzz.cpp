// libFuzzer target for the Days Until file (DDayData.db): any text must be read or found damaged
// cleanly; the entries read survive being written and read again, and every export of them works.
#include "DDay/DDayData.hpp"
#include "DDay/DDayExport.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vantro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DDayData::Contents contents = DDayData::contentsOf(text);
    if (contents.result == DDayData::LoadResult::Created) {
        std::abort(); // only a missing file gives the default list
    }
    const auto xml = DDayData::textOf(contents.entries);
    if (xml) {
        const DDayData::Contents again = DDayData::contentsOf(*xml);
        if (again.result != DDayData::LoadResult::Read || again.entries != contents.entries) {
            std::abort();
        }
    }
    const Instant today{300000000};
    (void)ddayTsv(contents.entries, today);
    (void)ddayJson(contents.entries, today);
    (void)ddayIcs(contents.entries, "20100210T000000Z", "0");
    for (const DDayEntry& entry : contents.entries) {
        (void)DDayData::isPictureName(entry.imageFilename);
    }
    return 0;
}
