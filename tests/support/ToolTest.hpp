// The common ground of a keypad tool's core tests: a fresh folder with its preference store, recording
// screen effects, the device's locale pinned by `pin`, and keys typed one character at a time.
#pragma once

#include "Common/Settings/DeviceContext.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "RecordingEffects.hpp"
#include "TempFolder.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace vantro::test {

class ToolTest : public ::testing::Test {
protected:
    // The device's locale and time zone until the next pin (the test's end restores the old ones).
    void pin(const std::string& locale, const std::string& zone = "UTC") {
        context.reset();
        context = std::make_unique<ScopedDeviceContext>(DeviceContext::forLocale(locale, zone));
    }

    // Each character of `keys` pressed as a key of the tool's keypad.
    template <class Tool>
    static void pressKeys(Tool& tool, std::string_view keys) {
        for (const char key : keys) {
            tool.pressKey(std::string(1, key));
        }
    }

    TempFolder folder;
    PreferenceStore store{folder / "preferences.plist"};
    RecordingEffects effects;
    std::unique_ptr<ScopedDeviceContext> context;
};

} // namespace vantro::test
