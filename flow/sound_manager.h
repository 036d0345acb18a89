#pragma once
// The background music: one looping track that starts as soon as the game has left the start scene.

#include <string>

#include "engine/audio/music_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"

class SoundManager : public engine::Component {
public:
    static constexpr double kCheckSeconds = 0.1;

    engine::Ref<engine::MusicSource> bgmAudioSource;  // designer-set, else found or added at start
    std::string bgm;                                  // designer-set: the clip, under the packaged folder

protected:
    void Start() override;

private:
    engine::Routine playBgm();
};
