#pragma once
// The message that a skin was unlocked: the achievement reached, the skin's name and icon on a panel that grows
// open sideways.

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/view.h"

class AchievementView : public View<AchievementView> {
public:
    engine::Ref<engine::RectTransform> m_UnlockedMessageContainer;  // its horizontal scale is animated
    engine::Ref<engine::Text> m_UnlockedAchievementName;
    engine::Ref<engine::Text> m_UnlockedSkinName;
    engine::Ref<engine::Image> m_UnlockedSkinImage;
};
