/*
 * Plays one clip at a time by turning elapsed game time into a position from 0 to 1 and handing it
 * to the clip's sampler. Play picks a clip and Begin rewinds it; Update then advances and samples
 * it until it ends or Stop is called.
 */
#include "engine/anim/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace engine {
namespace {

// Clips shorter than this count as this long, so a zero length never divides.
constexpr float kMinClipLength = 1e-3f;

float LengthOf(const AnimationClip& clip) { return std::max(clip.length, kMinClipLength); }

}  // namespace

void Animation::AddClip(AnimationClip clip) {
    if (const int existing = Find(clip.name); existing >= 0) {
        // Replacing in place keeps the indices, so m_Clip still points at the clip of that name.
        m_Clips[existing] = std::move(clip);
    } else {
        m_Clips.push_back(std::move(clip));
    }
}

bool Animation::Play(std::string_view name) {
    const int clip = Find(name);
    if (clip < 0) return false;
    Begin(clip);
    return true;
}

bool Animation::Play() {
    if (m_Clips.empty()) return false;
    Begin(0);
    return true;
}

// Clip and time are kept, so normalizedTime still tells where playback stopped.
void Animation::Stop() { m_Playing = false; }

bool Animation::IsPlaying(std::string_view name) const { return m_Playing && m_Clips[m_Clip].name == name; }

float Animation::normalizedTime() const {
    if (m_Clip < 0) return 0.0f;
    const AnimationClip& clip = m_Clips[m_Clip];
    const float passes = m_Seconds / LengthOf(clip);
    // With length 2 and 5 seconds played, passes is 2.5: a looping clip is at 0.5, any other at 1.
    // Floor also wraps negative time, so -0.25 becomes 0.75.
    return clip.loop ? passes - std::floor(passes) : std::clamp(passes, 0.0f, 1.0f);
}

void Animation::OnEnable() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    if (!m_Playing) return;
    m_Seconds += Time::deltaTime() * speed;
    const float time = normalizedTime();
    // Cleared before the last sample, so the end pose is still applied and a sampler that starts a
    // clip again is not stopped afterwards.
    if (!m_Clips[m_Clip].loop && time >= 1.0f) m_Playing = false;
    Sample(time);
}

int Animation::Find(std::string_view name) const {
    for (int i = 0; i < static_cast<int>(m_Clips.size()); ++i) {
        if (m_Clips[i].name == name) return i;
    }
    return -1;
}

void Animation::Begin(int clip) {
    m_Clip = clip;
    m_Seconds = 0.0f;
    m_Playing = true;
    // Applies the first pose at once instead of leaving the old one until the next Update.
    Sample(0.0f);
}

void Animation::Sample(float normalizedTime) {
    const AnimationClip& clip = m_Clips[m_Clip];
    if (clip.sampler) clip.sampler(object(), normalizedTime);
}

}  // namespace engine
