#pragma once
// A layout variant of the menu: some objects hidden and a taller scroll area. Nothing in the game invokes it.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

class ABTestV25 : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> m_ObjectsToHide;
    engine::Ref<engine::RectTransform> m_ScrollTransform;

    static constexpr float kScrollHeight = 2400.0f;

    void Init();
};
