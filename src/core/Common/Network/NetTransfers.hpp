// What libcurl does for the program, behind the boundary of the networking library libvantro_net.so
// (src/net), which is loaded on the first transfer: a start never maps libcurl and the TLS, Kerberos,
// LDAP and SSH libraries it links. The core checks addresses, opens files and composes messages itself
// and hands the library only what goes on the wire.
#pragma once

#include "HttpGet.hpp"
#include "HttpUpload.hpp"
#include "MailMessage.hpp"

#include <optional>
#include <string>
#include <vector>

namespace vantro {

struct UrlParts {
    std::string scheme; // lower case
    std::string host;
};

// A file part of a form, already opened by the caller (and kept open until the transfer returns).
struct OpenedFormFile {
    std::string name;
    std::string fileName;
    int fd;
    std::uint64_t size;
};

// The message as sent, with its envelope.
struct MailEnvelope {
    std::string url;  // relayURL(...)
    std::string from; // "<me@example.net>"
    std::string to;   // "<you@example.org>"
    std::string text; // renderMail(...)
};

struct NetTransfers {
    std::optional<UrlParts> (*urlParts)(const std::string& url);
    std::optional<HttpAnswer> (*request)(const std::string& url, const HttpLimits& limits);
    std::optional<long> (*upload)(const std::string& url, const std::vector<HttpFormField>& fields,
                                  const std::vector<OpenedFormFile>& files, const HttpUploadOptions& options);
    SmtpOutcome (*sendMail)(const MailEnvelope& envelope, const SmtpRelay& relay);
};

// The library's entry point, exported with C linkage.
using NetTransfersEntry = const NetTransfers*();
inline constexpr char kNetLibrary[] = "libvantro_net.so";
inline constexpr char kNetTransfersSymbol[] = "vantro_net_transfers";

// The loaded library's transfers; null when it cannot be loaded (every transfer then fails as without a
// connection).
const NetTransfers* netTransfers();

} // namespace vantro
