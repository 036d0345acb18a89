#pragma once
// The panel's counter of one consumable currency: its icon, where the prizes fly, and the amount won.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pelmak::Chest {

class ChestCurrencyView final : public engine::Component {
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> amountText;

    engine::RectTransform* IconImageRectTransform() const { return iconImage ? &iconImage->rectTransform() : nullptr; }

    void Init(engine::SpritePtr sprite);
    void SetAmount(int amount);
};

}  // namespace Pelmak::Chest
