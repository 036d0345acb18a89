/*
 * Holds the state of one music source and passes it to the shared channel only while it owns that
 * channel. Play resumes a paused clip or starts afresh through StartClip; Stop, also run by the
 * destructor, gives the channel back so that AudioSystem keeps no pointer to a dead source.
 */
#include "engine/audio/music_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {

MusicSource::~MusicSource() { Stop(); }

void MusicSource::SetClip(std::string packagedPath) { m_Clip = {std::move(packagedPath), nullptr}; }

void MusicSource::SetClip(std::vector<std::uint8_t> encodedBytes) {
    m_Clip = {"", std::make_shared<const std::vector<std::uint8_t>>(std::move(encodedBytes))};
}

void MusicSource::SetVolume(float volume) {
    // std::clamp would let a NaN through.
    m_Volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem::Owns(*this)) ApplyVolume();
}

void MusicSource::SetMute(bool mute) {
    m_Mute = mute;
    if (AudioSystem::Owns(*this)) ApplyVolume();
}

void MusicSource::Play() {
    if (m_Paused && AudioSystem::Owns(*this)) {
        m_Paused = false;
        AudioSystem::Resume();
        return;
    }
    Stop();
    m_Playing = StartClip();
}

void MusicSource::Stop() {
    AudioSystem::Release(*this);
    m_Playing = m_Paused = false;
}

void MusicSource::Pause() {
    if (!isPlaying()) return;
    m_Paused = true;
    AudioSystem::Pause();
}

bool MusicSource::isPlaying() const {
    // m_Playing stays set when a clip runs out by itself, so the owner asks the mixer as well.
    return m_Playing && !m_Paused && !(AudioSystem::Owns(*this) && AudioSystem::Finished());
}

bool MusicSource::StartClip() {
    if (m_Clip.empty()) {
        Log::Warning("Music source {} has no clip to play", object().name());
        return false;
    }
    std::filesystem::path file;
    if (!m_Clip.path.empty()) {
        auto resolved = AudioSystem::ResolveClipPath(m_Clip.path);
        if (!resolved) return false;
        file = std::move(*resolved);
    }
    // Claimed only once the clip is found, so a missing file does not silence another source.
    AudioSystem::Claim(*this);
    if (!AudioSystem::Start(m_Clip, file, m_Loop)) {
        AudioSystem::Release(*this);
        return false;
    }
    // The device may still hold the previous owner's volume.
    ApplyVolume();
    return true;
}

void MusicSource::ApplyVolume() const { AudioSystem::SetVolume(m_Mute ? 0.0f : m_Volume); }

}  // namespace engine
