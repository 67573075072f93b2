/*
 * Posts a multipart form over HTTP. Text fields become in-memory parts. Each opened file becomes a
 * part that readFile streams with pread at the part's own offset, and seekFile lets libcurl move
 * that offset. The response body is thrown away, so the result is only the HTTP status. An
 * optional progress callback can stop the transfer.
 */
#include "CurlHandles.hpp"
#include "CurlTransfers.hpp"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace vantro::net {
namespace {

std::size_t discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Only the upload figures are passed on, and negative values become 0. When the callback returns
// false the result is 1, libcurl aborts, and upload gives nullopt.
int reportProgress(void* user, curl_off_t, curl_off_t, curl_off_t total, curl_off_t sent) {
    const auto* progress = static_cast<const HttpUploadProgress*>(user);
    const bool goOn = (*progress)(static_cast<std::uint64_t>(sent < 0 ? 0 : sent),
                                  static_cast<std::uint64_t>(total < 0 ? 0 : total));
    return goOn ? 0 : 1;
}

// One file part's source: the opened file and how far it has been read.
struct FileSource {
    int fd;
    curl_off_t offset = 0;
};

std::size_t readFile(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* source = static_cast<FileSource*>(user);
    while (true) {
        // pread reads at the part's own offset and leaves the descriptor's file position alone, so
        // FileSource::offset is the only cursor.
        const ssize_t n = ::pread(source->fd, buffer, size * count, source->offset);
        // A read interrupted by a signal is retried; any other error aborts the whole transfer.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return CURL_READFUNC_ABORT;
        }
        // At the end of the file n is 0, which tells libcurl this part has no more data.
        source->offset += n;
        return static_cast<std::size_t>(n);
    }
}

int seekFile(void* user, curl_off_t offset, int origin) {
    auto* source = static_cast<FileSource*>(user);
    // Only absolute, non-negative positions are accepted; any other seek reports CANTSEEK to
    // libcurl.
    if (origin != SEEK_SET || offset < 0) {
        return CURL_SEEKFUNC_CANTSEEK;
    }
    source->offset = offset;
    return CURL_SEEKFUNC_OK;
}

} // namespace

std::optional<long> upload(const std::string& url, const std::vector<HttpFormField>& fields,
                           const std::vector<OpenedFormFile>& files, const HttpUploadOptions& options) {
    const CurlEasy curl = newCurlEasy();
    if (!curl) {
        return std::nullopt;
    }
    CURL* c = curl.get();
    const CurlMime mime(curl_mime_init(c));
    if (!mime) {
        return std::nullopt;
    }
    for (const HttpFormField& field : fields) {
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (part == nullptr || curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, field.value.data(), field.value.size()) != CURLE_OK) {
            return std::nullopt;
        }
    }
    std::vector<FileSource> sources;
    // The vector is reserved first because libcurl keeps a pointer to each FileSource. A
    // reallocation during emplace_back would move the earlier sources away from those pointers.
    sources.reserve(files.size());
    for (const OpenedFormFile& file : files) {
        FileSource& source = sources.emplace_back(FileSource{file.fd, 0});
        curl_mimepart* part = curl_mime_addpart(mime.get());
        if (part == nullptr || curl_mime_name(part, file.name.c_str()) != CURLE_OK ||
            curl_mime_data_cb(part, static_cast<curl_off_t>(file.size), readFile, seekFile, nullptr,
                              &source) != CURLE_OK ||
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
        // libcurl gets the address of options.progress itself, which stays valid for the whole
        // upload call.
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &options.progress);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
    if (curl_easy_perform(c) != CURLE_OK) {
        return std::nullopt;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // A status of zero means no HTTP response was read.
    if (status == 0) {
        return std::nullopt;
    }
    return status;
}

} // namespace vantro::net
