/*
 * Runs one value between two ends through its getter and setter. Either Startup reads the start
 * from the getter, or SetFrom and ReverseToFrom fix both ends beforehand; Render then blends
 * between them.
 */
#include "engine/tween/value_tween.h"

#include <utility>

namespace engine {

template <TweenValue T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T endValue, float duration)
    : TweenCore(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(endValue) {}

template <TweenValue T>
void ValueTween<T>::SetFrom(T from) {
    if (IsStarted()) return;
    // A relative end is resolved against the value before the setter changes it, and the flag is
    // then cleared so the offset isn't added twice.
    m_End = ResolvedEnd(m_Getter());
    relative = false;
    m_Start = from;
    MarkStartupDone();
    m_Setter(m_Start);
}

template <TweenValue T>
void ValueTween<T>::ReverseToFrom() {
    if (IsStarted()) return;
    const T current = m_Getter();
    SetFrom(ResolvedEnd(current));
    // With value 2 and relative end 5, SetFrom gets 7 and this sets the end to 2.
    m_End = current;
}

template <TweenValue T>
void ValueTween<T>::Startup() {
    m_Start = m_Getter();
    m_End = ResolvedEnd(m_Start);
}

template <TweenValue T>
void ValueTween<T>::Render(int loop, double cyclePosition) {
    if (TargetLost()) return;
    T from = m_Start;
    T to = m_End;
    if (loopType == LoopType::Incremental && loop > 0) {
        // From 0 to 10, loop 2 runs from 20 to 30.
        from = TweenMath<T>::Advance(m_Start, m_Start, m_End, loop);
        to = TweenMath<T>::Advance(m_End, m_Start, m_End, loop);
    }
    m_Setter(TweenMath<T>::Lerp(from, to, EasedShare(loop, cyclePosition)));
}

template <TweenValue T>
void ValueTween<T>::RewindContent() {
    Render(0, 0.0);
}

template class ValueTween<float>;
template class ValueTween<int>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;
template class ValueTween<Quaternion>;

}  // namespace engine
