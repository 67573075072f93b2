// The backup server's two addresses and the upload itself.
//
// The base address is the system setting backupBaseURL ("https://backup.example.org/app", or without a
// scheme "backup.example.org", reached over https, like every server setting); a trailing "/" is dropped. The
// identifier is percent-escaped wherever it goes into an address.
//
//     auto form = backupUploadForm(id, documents, payload, switches.photo);
//     auto status = uploadBackup(base, form, [](double f) { ...; return true; });
//     bool stored = status && isBackupStored(*status);
//     auto when = fetchLastBackupDate(base, id);            // none: no backup, no server, no date
#pragma once

#include "BackupPayload.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Network/HttpUpload.hpp"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace vantro {

inline constexpr std::chrono::seconds kBackupUploadTimeout{20};

// base + "/upload_data.php"; none when no base address is configured.
std::optional<std::string> backupUploadURL(const std::string& base);
// base + "/zentrixbackup/" + first character + "/" + id + "/" + id; none for no base or an empty id.
std::optional<std::string> lastBackupURL(const std::string& base, const std::string& identifier);

// The picture file of a Days Until entry: only a plain "ddayimage..." name inside the folder, and only
// when the file is there; none otherwise.
std::optional<std::filesystem::path> daysUntilPicture(const std::filesystem::path& documents,
                                                      const PlistValue& entry);

// The form of a backup: "uuid", the payload file (named after the identifier in the folder) as
// "photos[0]", and with photographs the picture of the Days Until entry at position k as "photos[k+1]"
// (entries without a usable picture leave gaps). Each file part carries the file's own name.
HttpForm backupUploadForm(const std::string& identifier, const std::filesystem::path& documents,
                          const BackupPayload& payload, bool withPhotos);

// Progress of the upload from 0 to 1; returning false cancels it.
using BackupProgress = std::function<bool(double fraction)>;

// Sends the form to the upload address with the 20-second time-out; the answer's status, or none when
// nothing answered (no base address, no connection, time-out, cancelled).
std::optional<long> uploadBackup(const std::string& base, const HttpForm& form,
                                 const BackupProgress& progress = {});
// Only a 2xx answer means the server stored the backup.
inline bool isBackupStored(long status) {
    return status >= 200 && status <= 299;
}

// `kZentrixBackupDate` of a payload's XML text; none for garbage, another root, or a value that is not
// a date.
std::optional<Instant> backupDateOf(std::string_view body);
struct LastBackup {
    enum class Outcome {
        Found,  // a backup with its date
        None,   // no backup stored (404), or one whose date cannot be read
        Failed, // no answer, an error status, or an answer that is no payload
    };
    Outcome outcome;
    std::optional<Instant> date; // with Found
};
// Fetches the last payload from the server and reads its date (blocking; run it away from the screen).
LastBackup fetchLastBackup(const std::string& base, const std::string& identifier);
// The date alone: none for no backup and for a failure alike.
std::optional<Instant> fetchLastBackupDate(const std::string& base, const std::string& identifier);

} // namespace vantro
