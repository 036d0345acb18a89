#pragma once
// What the menu and the screens it opens (the skin shop, the coins popup, the skin-unlock popup) ask of the game
// coordinator, which lives above the screens. The coordinator implements it; while none is loaded the screens keep
// their records, the milestone track and tickets read as off, and nothing opens or closes.

class MenuCoordinator {
public:
    virtual ~MenuCoordinator() = default;
    // Puts the shop's current skin on the player's racer.
    virtual void SetSkin() = 0;
    virtual void OpenShop() = 0;
    virtual void CloseShop() = 0;
    virtual void BuyCoinsClosed() = 0;
    virtual void GameStartBtn() = 0;
    // The light button haptic, played only while haptics are on.
    virtual void TriggerBtnTaptic() = 0;
    virtual bool IsTotalizerEnabled() const = 0;
    virtual bool IsTicketEnabled() const = 0;
};
