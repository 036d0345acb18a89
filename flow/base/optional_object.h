#pragma once
// A layout may leave out an optional element: switching a missing one changes nothing.

#include "engine/core/object.h"
#include "engine/core/ref.h"

inline void SetActiveIfPresent(const engine::Ref<engine::Object>& object, bool active) {
    if (engine::Object* target = object.get()) target->SetActive(active);
}
