// Sounds played through Qt Multimedia, behind the boundary of the sound library libvantro_sound.so
// (src/sound), which is loaded with the first sound: a start never maps Qt Multimedia and the sound
// server's client libraries. Where the library or an audio device is missing, sounds stay silent.
#pragma once

#include <QString>

namespace vantro::ui {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound file at `path` (a WAV file), from its start when it is playing already.
    virtual void play(const QString& path) = 0;
};

// The library's entry point, exported with C linkage; it keeps the output for the process.
using SoundOutputEntry = SoundOutput*();
inline constexpr char kSoundLibrary[] = "libvantro_sound.so";
inline constexpr char kSoundOutputSymbol[] = "vantro_sound_output";

// The loaded library's output; null when it cannot be loaded.
SoundOutput* soundOutput();

} // namespace vantro::ui
