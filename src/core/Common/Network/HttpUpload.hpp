// One multipart form POST through libcurl, with a time-out and progress reports.
//
// The same addresses are allowed as for `httpGet` (https, plain http only to the loopback host),
// certificates are verified and redirects are not followed. The call blocks until the answer, a failure
// or the time-out, so a screen runs it on a worker thread.
//
// Each file is opened once, before anything is sent, and only as a regular file of at most
// kMaxUploadFileBytes named by its path itself: a symbolic link, a FIFO or a device fails the upload.
//
//     HttpForm form;
//     form.fields = {{"uuid", id}};
//     form.files = {{"photos[0]", payloadPath, id}};
//     auto status = httpUpload("https://backup.example.org/upload_data.php", form);
//     if (status && *status / 100 == 2) { ... }          // the server took it
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantro {

struct HttpFormField {
    std::string name;
    std::string value;
};

struct HttpFormFile {
    std::string name;           // the form field's name
    std::filesystem::path path; // opened when the request starts, read while it is sent
    std::string fileName;       // the file name the part carries
};

struct HttpForm {
    std::vector<HttpFormField> fields;
    std::vector<HttpFormFile> files;
};

inline constexpr std::size_t kMaxUploadFileBytes = 16 * 1024 * 1024;

// Bytes sent so far and the whole body's size (0 while unknown). Returning false cancels the transfer.
using HttpUploadProgress = std::function<bool(std::uint64_t sent, std::uint64_t total)>;

struct HttpUploadOptions {
    std::chrono::milliseconds timeout{20000}; // the whole transfer, connecting included
    HttpUploadProgress progress;              // optional; called on the uploading thread
};

// The HTTP status of the server's answer, whatever it is; none for a refused URL, a file that cannot be
// read or is not a regular file (see above), no connection, a time-out or a cancelled transfer. The answer's
// body is read and dropped.
std::optional<long> httpUpload(const std::string& url, const HttpForm& form,
                               const HttpUploadOptions& options = {});

} // namespace vantro
