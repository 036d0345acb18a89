#pragma once
// One chest button of the panel: closed until opened with a prize, then its amount and small icon (coins) or its
// big icon (an item).

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/chest/chest.h"

namespace Pelmak::Chest {

class ChestItemView final : public engine::Component {
public:
    using OnClickEventHandler = void(ChestItemView& chestItemView);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> rewardIconImage;
    engine::Ref<engine::Image> rewardIconBigImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Object> closedChest;
    engine::Event<OnClickEventHandler> OnClick;

    bool Opened() const { return m_Opened; }
    engine::RectTransform* RewardIconImageRectTransform() const;

    // Closed again; the index changes nothing.
    void Init(int index);
    void Open(const Chest& chest);
    void Enable();
    void Disable();
    void OnButtonClick();

protected:
    void Awake() override { Init(0); }

private:
    void ShowPrize(bool small, bool big);

    bool m_Opened = false;
};

}  // namespace Pelmak::Chest
