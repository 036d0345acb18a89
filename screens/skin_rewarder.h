#pragma once
// What the milestone track asks of the skin shop when a milestone pays a skin. The shop implements it; the track
// finds it at run time.

class SkinRewarder {
public:
    virtual ~SkinRewarder() = default;
    // Grants the shop item when it is sold as a reward; any other item is left as it is.
    virtual void RewardCharacter(int itemIndex) = 0;
    // Shows the skin-unlock popup for the item, when the scene has one.
    virtual void ShowSkinUnlockPopup(int itemIndex) = 0;
};
