/*
 * Opens every form file as a bounded regular file, then passes their descriptors and sizes, with
 * the form fields, to the networking library's upload. The open files stay owned by a local vector
 * until the upload returns, so the descriptors the library reads stay open for the whole transfer.
 */
#include "HttpUpload.hpp"

#include "Common/Files/RegularFile.hpp"
#include "HttpGet.hpp"
#include "NetTransfers.hpp"

namespace vantro {

std::optional<long> httpUpload(const std::string& url, const HttpForm& form,
                               const HttpUploadOptions& options) {
    if (!isFetchableURL(url)) {
        return std::nullopt;
    }
    // Every file is opened before anything is sent; the parts read from what was opened.
    std::vector<OpenRegularFile> opened;
    std::vector<OpenedFormFile> files;
    opened.reserve(form.files.size());
    files.reserve(form.files.size());
    for (const HttpFormFile& file : form.files) {
        // Refusing links makes a symbolic-link path fail. One unreadable or oversized file fails
        // the whole upload before anything is sent.
        auto one = openRegularFile(file.path, kMaxUploadFileBytes, FileLinks::Refuse);
        if (!one) {
            return std::nullopt;
        }
        // files holds raw descriptors only; opened owns them and must outlive the upload call
        // below.
        files.push_back(OpenedFormFile{file.name, file.fileName, one->fd(), one->size()});
        opened.push_back(std::move(*one));
    }
    return netTransfers()->upload(url, form.fields, files, options);
}

} // namespace vantro
