#pragma once
// What the marketing capture panel asks of the game coordinator, which lives above the screens. The coordinator
// implements it; while none is loaded a saved choice waits for the next race build.

class MarketingCoordinator {
public:
    virtual ~MarketingCoordinator() = default;
    // The saved capture settings take effect: the normal mode and a rebuilt race.
    virtual void MarketingSettingsUpdated() = 0;
};
