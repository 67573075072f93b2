// The destinations that settings of the system name (the store link, the maker's web site, the support
// address), checked before anything opens them.
//
// A settings file or environment variable is outside input: a link must not reach the desktop opener
// as a local file, a share, a script or a mail with attachments. A web link opens only when it is
// https, or http to this machine (localhost, 127.0.0.0/8, [::1]), with a host, without user
// information, spaces or control characters; a support address is one plain address (local@domain)
// with nothing after it. Anything else counts as not configured.
//
//     webLinkSetting("https://store.example.org/full");   // the link
//     webLinkSetting("file:///etc/passwd");                // none
//     mailAddressSetting("support@example.org");           // the address
//     mailAddressSetting("x@y.z?attach=/home/u/.ssh/id_rsa"); // none
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantro {

std::optional<std::string> webLinkSetting(std::string_view value);
// Whether a URL's host is this machine: "localhost", "[::1]" or 127.a.b.c (each part 0-255), in any case.
bool isLoopbackHost(std::string_view host);
std::optional<std::string> mailAddressSetting(std::string_view value);

} // namespace vantro
