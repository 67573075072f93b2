/*
 * Looks up the sound library's entry point once, on first use, and keeps its output or null for
 * the process.
 */
#include "SoundOutput.hpp"

#include "Common/Files/BundledLibrary.hpp"

namespace vantro::ui {

SoundOutput* soundOutput() {
    static SoundOutput* const output = [] {
        auto* entry = bundledLibrarySymbol<SoundOutputEntry>(kSoundLibrary, kSoundOutputSymbol);
        return entry == nullptr ? nullptr : entry();
    }();
    return output;
}

} // namespace vantro::ui
