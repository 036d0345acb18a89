#pragma once
// A layout may leave out an optional label: writing to a missing one changes nothing.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"

inline void SetTextIfPresent(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* label = text.get()) label->SetText(value);
}
