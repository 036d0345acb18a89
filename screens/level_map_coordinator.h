#pragma once
// What the level map asks of the game coordinator, which lives above the screens. The coordinator implements it;
// the map finds it at run time.

class LevelMapCoordinator {
public:
    virtual ~LevelMapCoordinator() = default;
    // A new environment was just reached: the map scrolls to it.
    virtual bool IsMapToShow() const = 0;
    // Light haptic, the menu back, the environment map hidden.
    virtual void CloseMap() = 0;
};
