#include "engine/tween/tween_system.h"

#include <algorithm>
#include <utility>

#include "engine/time/time.h"

namespace engine {

void TweenSystem::OnAfterUpdate() {
    const float scaled = Time::deltaTime();
    const float real = Time::unscaledDeltaTime();
    ++m_Walking;
    // Callbacks may add tweens (they wait for the next update) and kill any; the count is fixed up front and
    // the raw pointer stays valid because nothing leaves the list during the walk.
    const std::size_t count = m_Tweens.size();
    bool anyLeft = false;
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = m_Tweens[i].get();
        tween->Tick(tween->ignoreTimeScale ? real : scaled);
        anyLeft = anyLeft || !tween->IsActive() || tween->IsNested();
    }
    --m_Walking;
    // Tweens that die between updates are found here at the next one.
    if (anyLeft) Compact();
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) { m_Tweens.push_back(std::move(tween)); }

int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& matches, bool complete) {
    int killed = 0;
    ++m_Walking;
    const std::size_t count = m_Tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = m_Tweens[i].get();
        if (!tween->IsActive() || tween->IsNested() || !matches(*tween)) continue;
        tween->Kill(complete);
        ++killed;
    }
    --m_Walking;
    Compact();
    return killed;
}

bool TweenSystem::Any(const std::function<bool(const TweenCore&)>& matches) const {
    return std::any_of(m_Tweens.begin(), m_Tweens.end(), [&](const auto& tween) {
        return tween->IsActive() && !tween->IsNested() && matches(*tween);
    });
}

int TweenSystem::ActiveCount() const {
    return static_cast<int>(std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->IsNested();
    }));
}

void TweenSystem::Compact() {
    if (m_Walking > 0) return;
    std::erase_if(m_Tweens, [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
}

}  // namespace engine
