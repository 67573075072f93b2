/*
 * Builds the process-wide device context from environment variables and ICU, and keeps it in one
 * function-local static guarded by one mutex. `fromEnvironment` picks the locale and zone strings,
 * and `forLocale` turns them into language, region, currency and zone through ICU. `storage()`
 * fills the shared context from the environment at first use; `current()` and `setCurrent()` both
 * lock the same mutex around it. `ScopedDeviceContext` swaps contexts only through those two
 * calls.
 */
#include "DeviceContext.hpp"

#include <cstdlib>
#include <mutex>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

namespace vantro {
namespace {

std::mutex& contextMutex() {
    static std::mutex m;
    return m;
}

DeviceContext& storage() {
    static DeviceContext context = DeviceContext::fromEnvironment();
    return context;
}

// The buffer holds a three-letter code plus a terminator; an ICU error or any length other than 3
// falls back to "XXX".
std::string regionCurrency(const std::string& localeId) {
    UErrorCode status = U_ZERO_ERROR;
    UChar buffer[4] = {};
    const int32_t length = ucurr_forLocale(localeId.c_str(), buffer, 4, &status);
    if (U_FAILURE(status) || length != 3) {
        return "XXX";
    }
    std::string code;
    icu::UnicodeString(buffer, length).toUTF8String(code);
    return code;
}

// ICU gives "Etc/Unknown" when it cannot detect the host zone; that case and an empty id both
// become "UTC".
std::string hostZone() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    zone->getID(id);
    std::string out;
    id.toUTF8String(out);
    if (out.empty() || out == "Etc/Unknown") {
        return "UTC";
    }
    return out;
}

} // namespace

std::string DeviceContext::localeId() const {
    return region.empty() ? language : language + "_" + region;
}

DeviceContext DeviceContext::forLocale(const std::string& locale, const std::string& zone) {
    // Drops the encoding and modifier, so "de_DE.UTF-8" becomes "de_DE" and "sr_RS@latin" becomes
    // "sr_RS"; with neither mark, npos keeps the whole string.
    std::string base = locale.substr(0, locale.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") {
        base = "en_US";
    }
    const icu::Locale icuLocale(base.c_str());
    DeviceContext context;
    // ICU may parse an unusual id to an empty language, and "en" stands in for that case.
    context.language = icuLocale.getLanguage()[0] != '\0' ? icuLocale.getLanguage() : "en";
    context.region = icuLocale.getCountry();
    // The currency is looked up with the rebuilt id, for example "ko_KR" giving ICU's "KRW"; a
    // region-less locale has no currency.
    context.currencyCode = context.region.empty() ? "XXX" : regionCurrency(context.localeId());
    context.timeZone = zone.empty() ? "UTC" : zone;
    return context;
}

DeviceContext DeviceContext::fromEnvironment() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            locale = value;
            break;
        }
    }
    std::string zone;
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != '\0') {
        // POSIX lets TZ begin with ':', so ":Asia/Seoul" is stored as "Asia/Seoul".
        zone = tz[0] == ':' ? tz + 1 : tz;
    } else {
        zone = hostZone();
    }
    return forLocale(locale, zone);
}

const DeviceContext& DeviceContext::current() {
    std::lock_guard lock(contextMutex());
    return storage();
}

void DeviceContext::setCurrent(DeviceContext context) {
    std::lock_guard lock(contextMutex());
    storage() = std::move(context);
}

// The previous context is copied before the new one is installed, and the destructor moves that
// copy back.
ScopedDeviceContext::ScopedDeviceContext(DeviceContext context) : m_saved(DeviceContext::current()) {
    DeviceContext::setCurrent(std::move(context));
}

ScopedDeviceContext::~ScopedDeviceContext() {
    DeviceContext::setCurrent(std::move(m_saved));
}

} // namespace vantro
