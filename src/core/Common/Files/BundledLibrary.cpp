/*
 * Keeps one dlopen handle per bundled library file name, opened on first request under a
 * process-wide mutex and then searched with dlsym on every call.
 */
#include "BundledLibrary.hpp"

#include "DataDirectories.hpp"

#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <mutex>

namespace vantro {

void* bundledLibrarySymbolAddress(const std::string& fileName, const char* symbol) {
    static std::mutex mutex;
    static std::map<std::string, void*> handles;
    const std::lock_guard lock(mutex);
    auto found = handles.find(fileName);
    if (found == handles.end()) {
        const std::string path = (bundledLibraryDirectory() / fileName).string();
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            std::fprintf(stderr, "vantro: cannot load %s: %s\n", path.c_str(), dlerror());
        }
        // A null handle is stored too, so a failed load is reported once and never retried.
        found = handles.emplace(fileName, handle).first;
    }
    return found->second == nullptr ? nullptr : dlsym(found->second, symbol);
}

} // namespace vantro
