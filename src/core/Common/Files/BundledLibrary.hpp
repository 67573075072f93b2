// One of the program's own shared libraries, loaded when it is first needed so that a start does not
// map what the library links (libcurl with its TLS and directory libraries, Qt Multimedia with the
// sound server's client). It is looked up only in `bundledLibraryDirectory()`.
//
//     static const auto* table = bundledLibrarySymbol<const NetTransfers*()>("libvantro_net.so",
//                                                                            "vantro_net_transfers");
//     if (table != nullptr) { ... (*table)() ... }
#pragma once

#include <string>

namespace vantro {

// The address of `symbol` in the bundled library `fileName` (loaded once, kept for the process); null
// when the library or the symbol is missing. The reason goes to standard error once per library.
void* bundledLibrarySymbolAddress(const std::string& fileName, const char* symbol);

template <typename Function>
Function* bundledLibrarySymbol(const std::string& fileName, const char* symbol) {
    return reinterpret_cast<Function*>(bundledLibrarySymbolAddress(fileName, symbol));
}

} // namespace vantro
