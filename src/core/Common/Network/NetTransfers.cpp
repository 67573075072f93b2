/*
 * Loads the networking library on first use and returns its table of transfer functions, or null
 * when the library or its entry symbol cannot be found; the static keeps that one result for the
 * process.
 */
#include "NetTransfers.hpp"

#include "Common/Files/BundledLibrary.hpp"

namespace vantro {

const NetTransfers* netTransfers() {
    static const NetTransfers* const transfers = [] {
        auto* entry = bundledLibrarySymbol<NetTransfersEntry>(kNetLibrary, kNetTransfersSymbol);
        return entry == nullptr ? nullptr : entry();
    }();
    return transfers;
}

} // namespace vantro
