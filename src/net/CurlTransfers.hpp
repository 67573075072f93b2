// The transfers of the networking library, each over one libcurl easy handle. The core has checked the
// address (see Common/Network/HttpGet.hpp) before any of them runs.
#pragma once

#include "Common/Network/NetTransfers.hpp"

namespace vantro::net {

std::optional<UrlParts> urlParts(const std::string& url);
std::optional<HttpAnswer> request(const std::string& url, const HttpLimits& limits);
std::optional<long> upload(const std::string& url, const std::vector<HttpFormField>& fields,
                           const std::vector<OpenedFormFile>& files, const HttpUploadOptions& options);
SmtpOutcome sendMail(const MailEnvelope& envelope, const SmtpRelay& relay);

} // namespace vantro::net
