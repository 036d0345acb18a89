#pragma once
// A tween of one value reached through a getter and a setter. The start value is read when the tween first
// plays (inside a sequence: when the sequence reaches it), so tweens queued one after another on the same value
// each start where the previous one ended.

#include <functional>

#include "engine/tween/tween_core.h"
#include "engine/tween/tween_math.h"

namespace engine {

template <TweenValue T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration);

    // The tween runs from `from` (set at once) to its end value.
    void SetFrom(T from);
    void ReverseToFrom() override;

protected:
    void Startup() override;
    void Render(int loop, double cyclePosition) override;
    void RewindContent() override;

private:
    // The end value with a relative offset taken, from the value the target has now.
    T ResolvedEnd(T current) const { return relative ? TweenMath<T>::Add(current, m_End) : m_End; }

    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
};

extern template class ValueTween<float>;
extern template class ValueTween<int>;
extern template class ValueTween<Vector2>;
extern template class ValueTween<Vector3>;
extern template class ValueTween<Color>;
extern template class ValueTween<Quaternion>;

}  // namespace engine
