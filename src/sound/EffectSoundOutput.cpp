// libvantro_sound.so: short sounds through Qt Multimedia, one QSoundEffect kept per file.
#include "Common/Services/SoundOutput.hpp"

#include <QAudioDevice>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace vantro::ui {
namespace {

// Plays each file through its own QSoundEffect. The effect is made and given its source on the
// file's first play, then reused for later plays of the same path.
class EffectSoundOutput final : public SoundOutput {
public:
    void play(const QString& path) override {
        // The list of audio outputs is read only on the first play. When it is empty, every later
        // play does nothing, even if a device appears afterwards.
        if (!m_checkedOutput) {
            m_checkedOutput = true;
            m_hasOutput = !QMediaDevices::audioOutputs().isEmpty();
        }
        if (!m_hasOutput) {
            return;
        }
        auto found = m_effects.find(path);
        if (found == m_effects.end()) {
            auto effect = std::make_shared<QSoundEffect>();
            effect->setSource(QUrl::fromLocalFile(path));
            // The effect is kept under its path, so the hash owns it until this object is
            // destroyed.
            found = m_effects.insert(path, effect);
        }
        found.value()->play();
    }

private:
    bool m_checkedOutput = false;
    bool m_hasOutput = false;
    QHash<QString, std::shared_ptr<QSoundEffect>> m_effects;
};

} // namespace
} // namespace vantro::ui

extern "C" __attribute__((visibility("default"))) vantro::ui::SoundOutput* vantro_sound_output() {
    // One output for the whole process, made on the first call to this entry point.
    static vantro::ui::EffectSoundOutput output;
    return &output;
}
