/*
 * Builds the backup server's addresses from the configured base, assembles the multipart form, and
 * uploads it with optional progress. It also fetches the last stored payload to read its date. The
 * upload form expects the payload file that writeBackupPayload put in the documents folder under
 * the identifier. Picture files are admitted only by name and file-type checks.
 */
#include "BackupServer.hpp"

#include "Common/Network/HttpGet.hpp"
#include "Common/Text/PercentEscape.hpp"

#include <string_view>

namespace vantro {
namespace {

constexpr std::string_view kPictureNamePrefix = "ddayimage";
// The last payload is small; a longer answer is not one.
constexpr std::size_t kMaxPayloadBytes = 1024 * 1024;

// "ddayimage3.jpg" passes; any name containing "/", "\\", a NUL byte or ".." fails, so the path
// stays inside the folder.
bool isPlainPictureName(std::string_view name) {
    return name.starts_with(kPictureNamePrefix) && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

} // namespace

std::optional<std::string> backupUploadURL(const std::string& base) {
    // serverBaseURL drops a trailing "/"; an empty result means no base address is configured.
    const std::string trimmed = serverBaseURL(base);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    return trimmed + "/upload_data.php";
}

std::optional<std::string> lastBackupURL(const std::string& base, const std::string& identifier) {
    const std::string trimmed = serverBaseURL(base);
    if (trimmed.empty() || identifier.empty()) {
        return std::nullopt;
    }
    const std::string id = percentEscaped(identifier);
    // For the identifier "abc" this gives base + "/zentrixbackup/a/abc/abc"; the folder level is
    // the first byte of the identifier, escaped on its own.
    return trimmed + "/zentrixbackup/" + percentEscaped(identifier.substr(0, 1)) + "/" + id + "/" + id;
}

std::optional<std::filesystem::path> daysUntilPicture(const std::filesystem::path& documents,
                                                      const PlistValue& entry) {
    const PlistValue* value = entry.get("kKeyForDDayImageFilename");
    // A missing key or a value that is not a string gives none, just as a bad name does.
    const auto name = value != nullptr ? value->asString() : std::nullopt;
    if (!name || !isPlainPictureName(*name)) {
        return std::nullopt;
    }
    std::filesystem::path path = documents / *name;
    std::error_code error;
    // The name itself must be the file: a link would send what it points to, wherever that is.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
        return std::nullopt;
    }
    return path;
}

HttpForm backupUploadForm(const std::string& identifier, const std::filesystem::path& documents,
                          const BackupPayload& payload, bool withPhotos) {
    HttpForm form;
    form.fields.push_back({"uuid", identifier});
    // The payload file is always part 0, even when photographs are off or the Days Until list is
    // absent.
    form.files.push_back({"photos[0]", documents / identifier, identifier});
    if (!withPhotos || !payload.daysUntilList) {
        return form;
    }
    const PlistArray& list = *payload.daysUntilList;
    // The part number follows the entry's position: if only entries 0 and 2 have pictures, the
    // form carries photos[1] and photos[3].
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (const auto picture = daysUntilPicture(documents, list[k])) {
            form.files.push_back(
                {"photos[" + std::to_string(k + 1) + "]", *picture, picture->filename().string()});
        }
    }
    return form;
}

std::optional<long> uploadBackup(const std::string& base, const HttpForm& form,
                                 const BackupProgress& progress) {
    const auto url = backupUploadURL(base);
    if (!url) {
        return std::nullopt;
    }
    HttpUploadOptions options;
    options.timeout = kBackupUploadTimeout;
    if (progress) {
        options.progress = [&progress](std::uint64_t sent, std::uint64_t total) {
            // A total of 0 reports 0 instead of dividing by zero; the callback's return value
            // passes straight through, so false cancels the upload.
            return progress(total == 0 ? 0.0 : static_cast<double>(sent) / static_cast<double>(total));
        };
    }
    return httpUpload(*url, form, options);
}

std::optional<Instant> backupDateOf(std::string_view body) {
    const auto payload = PropertyList::parse(body);
    // Only a dictionary root is searched for the date; anything else gives none.
    const PlistValue* date = payload && payload->asDictionary() ? payload->get(kZentrixBackupDate) : nullptr;
    return date != nullptr ? date->asDate() : std::nullopt;
}

LastBackup fetchLastBackup(const std::string& base, const std::string& identifier) {
    const auto url = lastBackupURL(base, identifier);
    if (!url) {
        return {LastBackup::Outcome::Failed, std::nullopt};
    }
    HttpLimits limits;
    // A body larger than 1 MiB is not treated as a payload.
    limits.maxBytes = kMaxPayloadBytes;
    const auto answer = httpRequest(*url, limits);
    if (!answer) {
        return {LastBackup::Outcome::Failed, std::nullopt};
    }
    // 404 and 410 mean no backup is stored; any other status outside 2xx counts as a failure.
    if (answer->status == 404 || answer->status == 410) {
        return {LastBackup::Outcome::None, std::nullopt};
    }
    if (answer->status < 200 || answer->status > 299) {
        return {LastBackup::Outcome::Failed, std::nullopt};
    }
    const auto payload = PropertyList::parse(answer->body);
    if (!payload || payload->asDictionary() == nullptr) {
        return {LastBackup::Outcome::Failed, std::nullopt};
    }
    const PlistValue* date = payload->get(kZentrixBackupDate);
    const auto moment = date != nullptr ? date->asDate() : std::nullopt;
    // A payload that parses but has no readable date counts as None rather than Failed.
    return {moment ? LastBackup::Outcome::Found : LastBackup::Outcome::None, moment};
}

std::optional<Instant> fetchLastBackupDate(const std::string& base, const std::string& identifier) {
    // Drops the outcome, so callers cannot tell a missing backup from a failed request.
    return fetchLastBackup(base, identifier).date;
}

} // namespace vantro
