// libFuzzer target for the period calendar's file (myGirlsDayData.db): any text must be read or found
// damaged cleanly; what is kept is acceptable, survives being written and read again unchanged and
// undamaged, and the predictions can be built from it.
#include "MyGirlsDay/MyGirlsDayData.hpp"
#include "MyGirlsDay/pCalendarUtil.hpp"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vantro;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MyGirlsDayData::Contents contents = MyGirlsDayData::contentsOf(text);
    if (const PlistValue* history = contents.data.get(pcalendar::kHistory)) {
        const PlistArray* entries = history->asArray();
        if (entries == nullptr) {
            std::abort();
        }
        for (const PlistValue& entry : *entries) {
            if (!MyGirlsDayData::isAcceptableEntry(entry)) {
                std::abort();
            }
        }
    }
    const auto xml = PropertyList::toXml(PlistValue(contents.data));
    if (!xml) {
        return 0;
    }
    const MyGirlsDayData::Contents again = MyGirlsDayData::contentsOf(*xml);
    if (again.damaged || again.migrated || !(PlistValue(again.data) == PlistValue(contents.data))) {
        std::abort();
    }
    PlistDictionary d = std::move(contents.data);
    buildPCalendarData(d);
    (void)historyEntries(d);
    return 0;
}
