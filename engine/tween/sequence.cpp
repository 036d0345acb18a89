/*
 * Passes timeline edits on a handle to the SequenceCore it shares, taking the inner core out of
 * each Tween on the way. An empty handle skips the call. The core answers whether it accepted the
 * change, but that answer is dropped here, so a refused edit still returns the handle and the
 * chain carries on.
 */
#include "engine/tween/sequence.h"

#include <utility>

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
    if (m_Core) m_Core->Append(tween.core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (m_Core) m_Core->Prepend(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (m_Core) m_Core->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (m_Core) m_Core->Insert(time, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (m_Core) m_Core->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (m_Core) m_Core->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (m_Core) m_Core->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    if (m_Core) m_Core->InsertCallback(time, std::move(callback));
    return *this;
}

}  // namespace engine
