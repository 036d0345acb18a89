#pragma once
// Chooses the tube material of the race. Pieces read the two static slots when they are placed.

#include <vector>

#include "engine/render/material.h"
#include "flow/base/singleton_mb.h"
#include "flow/track_peers.h"

class ColorManager : public SingletonMB<ColorManager> {
public:
    static inline engine::MaterialPtr TubeMaterial;       // tubes of a normal race
    static inline engine::MaterialPtr SpaceTubeMaterial;  // tubes of the bonus modes

    std::vector<engine::MaterialPtr> TubeMaterials;  // designer-set, one per colour index
    engine::MaterialPtr m_SpaceTubeMaterial;
    int CurrentColorIndex = 0;  // saved with the layout, so a replayed race keeps its colour

    // The first two races always wear this colour.
    static constexpr int kOnboardingColorIndex = 4;

    void Init();

protected:
    void Start() override;

private:
    int ChooseColorIndex();

    PeerRef<TrackRaceDirector> m_RaceManager;
};
