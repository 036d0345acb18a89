#pragma once
// Plays named clips one at a time. A clip is a length and a loop flag; its look comes from content through an
// optional sampler, called with the clip's normalized time (0 to 1) whenever the clip advances. A clip that does
// not loop is sampled at exactly 1 when it ends, and then stops.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    // Must not add clips to the Animation that calls it.
    std::function<void(Object&, float normalizedTime)> sampler;
};

class Animation : public Component {
public:
    Animation() = default;
    explicit Animation(std::vector<AnimationClip> clips) : m_Clips(std::move(clips)) {}

    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const { return Find(name) >= 0; }

    bool playAutomatically = false;  // play the first clip whenever the object becomes active
    float speed = 1.0f;

    // Starts a clip from its beginning and samples it there; false, changing nothing, for an unknown name.
    bool Play(std::string_view name);
    // The first clip.
    bool Play();
    // Stops where it is; the pose stays as last sampled.
    void Stop();
    bool isPlaying() const { return m_Playing; }
    bool IsPlaying(std::string_view name) const;
    // Of the clip playing or last played; 0 when none was.
    float normalizedTime() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int Find(std::string_view name) const;
    void Begin(int clip);
    void Sample(float normalizedTime);

    std::vector<AnimationClip> m_Clips;
    int m_Clip = -1;
    float m_Seconds = 0.0f;
    bool m_Playing = false;
};

}  // namespace engine
