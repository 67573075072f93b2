#include "Common/Files/BundledLibrary.hpp"

#include "Common/Files/DataDirectories.hpp"
#include "Common/Network/NetTransfers.hpp"

#include <filesystem>
#include <gtest/gtest.h>

using namespace vantro;

// The build tree's own library folder, never the working directory: the networking library loads from
// there and answers for the transfers; a missing library or symbol is none.
TEST(BundledLibrary, LoadsOnlyTheProgramsOwnLibraries) {
    EXPECT_EQ(bundledLibraryDirectory(), std::filesystem::path(VANTRO_BINARY_DIR) / "lib");
    const NetTransfers* net = netTransfers();
    ASSERT_NE(net, nullptr);
    const auto parts = net->urlParts("https://rates.example.org:8443/currency.db");
    ASSERT_TRUE(parts.has_value());
    EXPECT_EQ(parts->scheme, "https");
    EXPECT_EQ(parts->host, "rates.example.org");
    EXPECT_EQ(bundledLibrarySymbolAddress(kNetLibrary, "vantro_no_such_entry"), nullptr);
    EXPECT_EQ(bundledLibrarySymbolAddress("libvantro_no_such_library.so", kNetTransfersSymbol), nullptr);
}
