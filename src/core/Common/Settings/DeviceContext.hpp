// The device's locale and time zone: language, region, currency and zone.
//
// Everything that formats, sorts or turns days into instants asks `DeviceContext::current()`.
// The application reads it once from the environment (LC_ALL / LC_MESSAGES / LANG and TZ);
// tests and `--locale` pin it with `setCurrent` or a `ScopedDeviceContext`.
#pragma once

#include <string>

namespace vantro {

struct DeviceContext {
    std::string language = "en";      // ISO 639 code, "en"
    std::string region = "US";        // ISO 3166 code, "US"; may be empty
    std::string currencyCode = "USD"; // ISO 4217 code of the region's currency
    std::string timeZone = "UTC";     // Olson id, "Asia/Seoul"

    // "en_US"; just the language when there is no region.
    std::string localeId() const;

    // A context for a locale id such as "ko_KR" or "de_DE.UTF-8" and a zone id; the currency is the
    // region's own (ICU), "XXX" when the region has none.
    static DeviceContext forLocale(const std::string& locale, const std::string& zone = "UTC");
    // Reads LC_ALL, LC_MESSAGES, LANG and TZ (falling back to the host zone); "C" and "POSIX" mean en_US.
    static DeviceContext fromEnvironment();

    static const DeviceContext& current();
    static void setCurrent(DeviceContext context);
};

// Pins the current context for a scope and restores the previous one afterwards.
class ScopedDeviceContext {
public:
    explicit ScopedDeviceContext(DeviceContext context);
    ~ScopedDeviceContext();
    ScopedDeviceContext(const ScopedDeviceContext&) = delete;
    ScopedDeviceContext& operator=(const ScopedDeviceContext&) = delete;

private:
    DeviceContext m_saved;
};

} // namespace vantro
