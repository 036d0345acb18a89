#pragma once
// Background music on an object. Only one source sounds at a time: playing one stops whichever played before.
// State (playing, paused, volume, mute) behaves the same with or without an audio device. A clip that does not
// loop ends by itself only where there is sound: a silent run cannot know its length.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/music_clip.h"
#include "engine/core/component.h"

namespace engine {

class MusicSource : public Component {
public:
    ~MusicSource() override;

    void SetClip(std::string packagedPath);
    void SetClip(std::vector<std::uint8_t> encodedBytes);
    const MusicClip& clip() const { return m_Clip; }

    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }  // takes effect at the next Play from the start
    float volume() const { return m_Volume; }
    void SetVolume(float volume);  // clamped to [0, 1]
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);

    // From the start, or on from where Pause left it. A missing clip logs a warning and leaves it stopped.
    void Play();
    void Stop();
    void Pause();
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class AudioSystem;

    bool StartClip();
    void ApplyVolume() const;
    // Another source took the music channel.
    void OnTakenOver() { m_Playing = m_Paused = false; }

    MusicClip m_Clip;
    bool m_Loop = true;
    float m_Volume = 1.0f;
    bool m_Mute = false;
    bool m_Playing = false;
    bool m_Paused = false;
};

}  // namespace engine
