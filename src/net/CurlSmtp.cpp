/*
 * Sends one prepared mail text to a single recipient through an SMTP relay, using libcurl.
 * readUpload feeds the text to libcurl from an Upload cursor. The result holds a success flag, the
 * libcurl code and a description. That description comes from libcurl's error buffer plus the
 * server's reply code, with the password replaced by "***" wherever it appears.
 */
#include "CurlHandles.hpp"
#include "CurlTransfers.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace vantro::net {
namespace {

struct Upload {
    const std::string* text;
    std::size_t offset = 0;
};

std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto* upload = static_cast<Upload*>(data);
    const std::size_t room = size * count;
    // offset only grows by n, which is at most left, so offset never passes the size. Once left is
    // zero the call returns 0, which libcurl takes as the end of the upload.
    const std::size_t left = upload->text->size() - upload->offset;
    const std::size_t n = std::min(room, left);
    std::memcpy(buffer, upload->text->data() + upload->offset, n);
    upload->offset += n;
    return n;
}

} // namespace

SmtpOutcome sendMail(const MailEnvelope& envelope, const SmtpRelay& relay) {
    const CurlEasy handle = newCurlEasy();
    if (!handle) {
        // A failed start gets the same outcome shape as a failed transfer: success false, a
        // libcurl code and its text.
        return {false, CURLE_FAILED_INIT, curl_easy_strerror(CURLE_FAILED_INIT)};
    }
    Upload upload{&envelope.text};
    const CurlList recipients(curl_slist_append(nullptr, envelope.to.c_str()));
    CURL* curl = handle.get();
    std::array<char, CURL_ERROR_SIZE> error{};

    curl_easy_setopt(curl, CURLOPT_URL, envelope.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes the transfer fail unless the connection uses TLS.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty caFile leaves libcurl's default certificate store in place.
    if (!relay.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, relay.caFile.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_USERNAME, relay.login.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, relay.password.reveal().c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, envelope.from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Connecting gets at most 30 seconds; the whole transfer gets relay.timeout. For example, 120
    // gives 30 and 120, while 10 gives 10 and 10.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                     static_cast<long>(std::min<long long>(relay.timeout.count(), 30)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(relay.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error.data());

    const CURLcode result = curl_easy_perform(curl);
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);

    if (result == CURLE_OK) {
        return {true, 0, {}};
    }
    // libcurl's own detailed message is preferred; when it wrote none, the generic text for the
    // code is used.
    std::string description = error[0] != '\0' ? std::string(error.data()) : curl_easy_strerror(result);
    if (response != 0) {
        description += " (server answered " + std::to_string(response) + ")";
    }
    // The library never quotes the password; this keeps it so.
    if (const std::string& secret = relay.password.reveal(); !secret.empty()) {
        // Each occurrence of the password is replaced. An empty password is skipped, since finding
        // an empty string always succeeds.
        for (auto at = description.find(secret); at != std::string::npos; at = description.find(secret)) {
            description.replace(at, secret.size(), "***");
        }
    }
    return {false, static_cast<int>(result), description};
}

} // namespace vantro::net
