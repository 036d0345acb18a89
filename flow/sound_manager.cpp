/*
 * Prepares a looping music source, then polls the active scene until playback has begun.
 */
#include "flow/sound_manager.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace {

constexpr const char* kStartScene = "Preload";

}  // namespace

void SoundManager::Start() {
    if (!bgmAudioSource) bgmAudioSource = GetComponent<engine::MusicSource>();
    if (!bgmAudioSource) bgmAudioSource = object().AddComponent<engine::MusicSource>();
    if (!bgm.empty()) bgmAudioSource->SetClip(bgm);
    // Must come before the coroutine starts: playBgm ends at once if it finds the source already
    // playing.
    bgmAudioSource->Stop();
    bgmAudioSource->SetLoop(true);
    StartCoroutine(playBgm());
}

engine::Routine SoundManager::playBgm() {
    for (;;) {
        // Also the normal exit: the pass after a successful Play ends here.
        if (!bgmAudioSource || bgmAudioSource->isPlaying()) co_return;
        const engine::Scene* active = engine::Scenes::activeScene();
        if (active && active->name() != kStartScene && !bgmAudioSource->clip().empty()) bgmAudioSource->Play();
        co_await engine::WaitSeconds(kCheckSeconds);
    }
}
