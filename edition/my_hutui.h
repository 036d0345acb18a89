#pragma once
// Holds the channel's cross-promotion item of the menu, hidden until the menu asks for it.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/cross_promo_item_view.h"

class MyHutui : public engine::Component {
public:
    // Nothing happens when there is no item below this object.
    void SetVisible(bool isShow);

    engine::Ref<engine::CrossPromoItemView> item;

protected:
    void Awake() override;
};
