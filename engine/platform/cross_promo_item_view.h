#pragma once
// The channel's cross-promotion item: a small view in the menu that advertises the channel's other games.
// Its look is laid out below its object; a tap opens the channel's more-games page.

#include "engine/core/component.h"

namespace engine {

class CrossPromoItemView : public Component {
public:
    void SetVisible(bool isVisible);
    bool IsVisible() const;
    // The item's tap.
    void Open();
};

}  // namespace engine
