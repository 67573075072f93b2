/*
 * Posts a multipart form with libcurl and returns the HTTP status, or none on any failure before
 * or during the transfer. Text fields are added before files, which curl reads from disk by path,
 * each typed application/octet-stream. The response body is discarded, and an optional progress
 * callback can stop the upload.
 */
#include "HttpUpload.hpp"

#include "CurlHandles.hpp"
#include "HttpGet.hpp"

namespace vantro {
namespace {

// Claims every byte so curl keeps going; a shorter count would make the transfer fail.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Only the upload total and sent counts are passed on, with negatives clamped to zero. A nonzero
// return aborts the transfer, so curl_easy_perform fails and the upload gives none.
int reportProgress(void* user, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
    const auto* progress = static_cast<const HttpUploadProgress*>(user);
    const bool goOn = (*progress)(static_cast<std::uint64_t>(sent < 0 ? 0 : sent),
                                  static_cast<std::uint64_t>(total < 0 ? 0 : total));
    return goOn ? 0 : 1;
}

} // namespace

std::optional<long> httpUpload(const std::string& url, const HttpForm& form,
                               const HttpUploadOptions& options) {
    if (!isFetchableURL(url)) {
        return std::nullopt;
    }
    const CurlEasy curl = newCurlEasy();
    if (!curl) {
        return std::nullopt;
    }
    CURL* c = curl.get();
    // Declared after curl, so it is destroyed before the handle.
    const CurlMime mime(curl_mime_init(c));
    if (!mime) {
        return std::nullopt;
    }
    for (const HttpFormField& field : form.fields) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (part == nullptr || curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, field.value.data(), field.value.size()) != CURLE_OK) {
            return std::nullopt;
        }
    }
    for (const HttpFormFile& file : form.files) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (part == nullptr || curl_mime_name(part, file.name.c_str()) != CURLE_OK ||
            curl_mime_filedata(part, file.path.c_str()) != CURLE_OK ||
            curl_mime_filename(part, file.fileName.c_str()) != CURLE_OK ||
            curl_mime_type(part, "application/octet-stream") != CURLE_OK) {
            return std::nullopt;
        }
    }
    setHttpRequestOptions(c, url, options.timeout);
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, discard);
    if (options.progress) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &options.progress);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    if (curl_easy_perform(c) != CURLE_OK) {
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // Zero means no HTTP response was received, which is reported as none rather than as a status.
    if (status == 0) {
        return std::nullopt;
    }
    return status;
}

} // namespace vantro
