// Files that come with the application: pictures, sounds and property-list data.
//
// They live under one resource root (the source tree's resources/ folder in a build; $VANTRO_RESOURCES
// or `setRoot` elsewhere): images/<name>, sounds/<name>.wav, data/<name>.<type>. Names are single file
// names; anything that would leave its folder ("a/b", "..") finds nothing.
//
//     Resources::imagePath("bg_num.png");                 // <root>/images/bg_num.png, if it exists
//     Resources::soundPath("Erase", "caf");               // <root>/sounds/Erase.wav
//     Resources::propertyListResource("HolidayIndexLetters"); // <root>/data/HolidayIndexLetters.db
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace vantro {

class Resources {
public:
    // The root set here, else $VANTRO_RESOURCES, else the build's resources folder.
    static std::filesystem::path root();
    // An empty path goes back to the default.
    static void setRoot(std::filesystem::path root);

    // A picture by its file name ("bg_num.png"); none when there is no such file.
    static std::optional<std::filesystem::path> imagePath(std::string_view name);
    // A sound by name and type. Sounds ship as WAV: the type "caf" finds <name>.wav.
    static std::optional<std::filesystem::path> soundPath(std::string_view name, std::string_view type);
    // A data file by name and type ("allCurrencyCodesData", "db").
    static std::optional<std::filesystem::path> dataPath(std::string_view name, std::string_view type);
    // The file of a property-list resource; the caller reads its root array from it.
    static std::optional<std::filesystem::path> propertyListResource(std::string_view name,
                                                                     std::string_view type = "db");
};

} // namespace vantro
