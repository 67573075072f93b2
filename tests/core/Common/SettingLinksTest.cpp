/*
 * Tests the checks that setting values pass before use as links. webLinkSetting returns the link
 * unchanged for https to a well-formed host, and for plain http only to localhost, the 127
 * loopback range or ::1. mailAddressSetting accepts exactly one plain address. Any other input
 * gives an empty result, including other schemes, user info, spaces, control or non-ASCII bytes,
 * bad ports and malformed hosts.
 */
#include "Common/Settings/SettingLinks.hpp"

#include <gtest/gtest.h>

using namespace vantro;

TEST(SettingLinks, WebLinksOpenOnlyOverHttpsOrHttpToThisMachine) {
    for (const char* link : {"https://store.example.org/full", "HTTPS://Maker.Example.org",
                             "https://store.example.org:8443/app?id=1&x=2#top", "http://localhost:8080/store",
                             "http://127.0.0.1/x", "http://127.1.2.3:80", "http://[::1]:9000/"}) {
        EXPECT_EQ(webLinkSetting(link), std::optional<std::string>(link)) << link;
    }
    // Lookalikes of loopback such as 127.0.0.1.evil.org and 1270.0.0.1 must fail, as must
    // localhost placed in user info before @.
    for (const char* link : {"",
                             "file:///etc/passwd",
                             "smb://server/share",
                             "javascript:alert(1)",
                             "data:text/html,<b>x</b>",
                             "/home/user/file.html",
                             "store.example.org",
                             "http://store.example.org",
                             "http://192.168.1.2/",
                             "http://127.0.0.1.evil.org/",
                             "http://1270.0.0.1/",
                             "https://",
                             "https:///path",
                             "https://user:pw@store.example.org/",
                             "https://localhost@evil.org/",
                             "https://store .org/",
                             "https://store.example.org/a b",
                             "https://store.example.org/\x1b[2J",
                             "https://st\xc3\xb6re.org/",
                             "https://store.example.org:/",
                             "https://store.example.org:99999x/",
                             "ftp://files.example.org",
                             "https://-bad-.example.org",
                             "https://store..example.org",
                             "https://[::1/"}) {
        EXPECT_EQ(webLinkSetting(link), std::nullopt) << link;
    }
}

TEST(SettingLinks, TheSupportAddressIsOnePlainAddress) {
    for (const char* address : {"support@example.org", "x@y.z", "first.last+tag@mail.example.co.uk"}) {
        EXPECT_EQ(mailAddressSetting(address), std::optional<std::string>(address)) << address;
    }
    // Refused: a query part, a second recipient after a comma or semicolon, quoting, encoded or
    // trailing line breaks, a domain without a dot such as localhost, a leading, trailing or
    // doubled dot, and an underscore in the domain.
    for (const char* address :
         {"", "x@y.z?attach=/home/user/.ssh/id_rsa&cc=evil@example.org", "a@b.c,evil@example.org",
          "a@b.c;evil@example.org", "a b@example.org", "\"quoted\"@example.org", "a@b@example.org",
          "@example.org", "support@", "support@localhost", "support@example.org.", ".a@example.org",
          "a..b@example.org", "a%0d%0aBcc:x@example.org", "a@exa_mple.org", "mailto:support@example.org",
          "a@example.org\n", "a=b@example.org"}) {
        EXPECT_EQ(mailAddressSetting(address), std::nullopt) << address;
    }
}
