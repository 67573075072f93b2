// vantro-cli backup: sends the user's lists to the backup server as the backup screen does, and reads
// the moment of the last backup back.
#include "BacupRestore/BackupPayload.hpp"
#include "BacupRestore/BackupServer.hpp"
#include "BacupRestore/BackupSwitches.hpp"
#include "BacupRestore/DeviceIdentifier.hpp"
#include "Command.hpp"
#include "CommandOptions.hpp"
#include "Common/Calendar/CalendarDay.hpp"
#include "Common/Files/Documents.hpp"
#include "Common/Settings/PreferenceStore.hpp"
#include "Common/Settings/SystemSettings.hpp"

#include <iostream>

namespace vantro::cli {
namespace {

// Same value as kExitFailure (1): the work could not be done.
constexpr int kExitFailed = 1;

constexpr std::string_view kSynopsis = "backup send [--documents DIR] [--no-photos]\n"
                                       "backup last";

constexpr std::string_view kHelp =
    R"(usage: vantro-cli backup send [--documents DIR] [--no-photos]
       vantro-cli backup last

send  builds the backup from the lists the backup switches of the preference
      store choose (currencyCodesData.db, DDayData.db, holidayNations.db,
      myGirlsDayData.db, and the Days Until pictures), writes it to the
      document folder under the device identifier (readable by you only)
      and uploads it to the configured backup server as the backup screen
      does, then removes it and prints the server's answer status
      ("HTTP 200"). Only regular files in the document folder are sent:
      a picture that is a link is left out.
last  prints the moment of the last backup stored on the server as an
      ISO 8601 UTC time ("2024-06-28T09:30:00Z"), or "none" when the
      server has no backup (or one without a readable date).

  --documents DIR  the document folder (default: VANTRO_DOCUMENTS, then
                   $XDG_DATA_HOME/vantro-lite/Documents).
  --no-photos      leaves the Days Until pictures out of this backup.

The server's base address is the setting backupBaseURL or
VANTRO_BACKUP_BASE_URL (https; plain http only to the loopback host).

Exit status: 0 on success (send: a 2xx answer; last: a date or "none");
1 when no server is configured, the backup cannot be written, the upload
is refused or gets no answer, or the last backup cannot be fetched (no
answer, an error status, an answer that is no backup); 2 for malformed
arguments.
)";

// Gives a pointer to the configured setting, or prints the reason and gives null when it is empty;
// both verbs then stop with kExitFailed.
const std::string* baseAddress() {
    const std::string& base = SystemSettings::standard().backupBaseURL;
    if (base.empty()) {
        std::cerr << "vantro-cli: backup: no backup server is configured (setting backupBaseURL or "
                     "VANTRO_BACKUP_BASE_URL)\n";
        return nullptr;
    }
    return &base;
}

int send(bool photos) {
    const std::string* base = baseAddress();
    if (base == nullptr) {
        return kExitFailed;
    }
    PreferenceStore& store = PreferenceStore::standard();
    // Defaults are registered before the switches are read, so a switch never set reads its
    // default value.
    registerBackupDefaults(store);
    BackupSwitches switches = readBackupSwitches(store);
    // Pictures go only when the photo and Days Until switches are both on and --no-photos was not
    // given; for example, photo on with Days Until off sends no pictures.
    switches.photo = switches.photo && switches.daysUntil && photos;
    const std::string id = deviceIdentifier(store);
    const std::filesystem::path documents = documentsDirectory();
    const BackupPayload payload = makeBackupPayload(switches, documents, now());
    if (!writeBackupPayload(documents / id, payload)) {
        std::cerr << "vantro-cli: backup: cannot write the backup to " << quoted((documents / id).string())
                  << '\n';
        return kExitFailed;
    }
    const auto status = uploadBackup(*base, backupUploadForm(id, documents, payload, switches.photo));
    // The written payload is removed before the answer is checked, so it does not stay behind
    // after a failed or unanswered upload.
    removeBackupPayload(documents / id);
    // An empty optional means no answer at all, which differs from an answer with an error status.
    if (!status) {
        std::cerr << "vantro-cli: backup: no answer from " << quoted(*backupUploadURL(*base))
                  << " (Backup failed. Try again later.)\n";
        return kExitFailed;
    }
    // The status is printed even for a refusal, so standard output shows the code before the error
    // goes to standard error.
    std::cout << "HTTP " << *status << '\n';
    std::cout.flush();
    if (!isBackupStored(*status)) {
        std::cerr << "vantro-cli: backup: the server refused the backup (Backup failed. Try again later.)\n";
        return kExitFailed;
    }
    // A success still fails when standard output could not be written.
    return std::cout ? kExitOk : kExitFailed;
}

int last() {
    const std::string* base = baseAddress();
    if (base == nullptr) {
        return kExitFailed;
    }
    // Uses the same identifier that send writes under, so last asks for this device's backup.
    const std::string id = deviceIdentifier(PreferenceStore::standard());
    const LastBackup answer = fetchLastBackup(*base, id);
    if (answer.outcome == LastBackup::Outcome::Failed) {
        std::cerr << "vantro-cli: backup: cannot fetch the last backup from "
                  << quoted(lastBackupURL(*base, id).value_or(*base)) << '\n';
        return kExitFailed;
    }
    // A stored backup without a date prints "none", the same as no backup at all.
    std::cout << (answer.date ? isoUtcText(*answer.date) : "none") << '\n';
    std::cout.flush();
    return std::cout ? kExitOk : kExitFailed;
}

int run(const Arguments& arguments) {
    std::vector<std::string_view> positional;
    bool photos = true;
    bool documents = false;
    // Options may come before or after the verb; every argument that is not an option is collected
    // as positional.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        bool taken = false;
        // Gives an exit status when the documents option is malformed, and sets taken when the
        // argument was that option.
        if (const auto error = takeDocumentsOption(arguments, i, "backup", taken)) {
            return *error;
        }
        if (taken) {
            documents = true;
            continue;
        }
        if (argument == "--no-photos") {
            photos = false;
            continue;
        }
        // Only double-dash arguments count as options here; anything else, including a single
        // dash, becomes positional.
        if (argument.starts_with("--")) {
            return usageError("backup", "unknown option " + quoted(argument));
        }
        positional.push_back(argument);
    }
    if (positional.empty()) {
        return usageError("backup", "needs send or last; run 'vantro-cli backup --help'");
    }
    const std::string_view verb = positional.front();
    if (verb != "send" && verb != "last") {
        return usageError("backup", "unknown verb " + quoted(verb) + " (send or last)");
    }
    // Exactly one verb is allowed.
    if (positional.size() > 1) {
        return usageError("backup", "unexpected argument " + quoted(positional[1]));
    }
    // The two flags are tracked only so that last can reject options it would ignore.
    if (verb == "last" && (documents || !photos)) {
        return usageError("backup", "last takes no options");
    }
    return verb == "send" ? send(photos) : last();
}

// Runs during static initialization; the constant itself is never read.
[[maybe_unused]] const bool registered = registerCommand({"backup", kSynopsis, kHelp, run});

} // namespace
} // namespace vantro::cli
