/*
 * Forwards the From call without a value to the core.
 */
#include "engine/tween/tween.h"

namespace engine {

Tween& Tween::From() {
    if (m_Core) m_Core->ReverseToFrom();
    return *this;
}

}  // namespace engine
