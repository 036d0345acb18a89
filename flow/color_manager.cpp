/*
 * Picks the race's colour index and publishes the matching tube materials in static slots. Init
 * must run before pieces read them.
 */
#include "flow/color_manager.h"

#include "engine/math/random.h"
#include "flow/data_manager.h"

void ColorManager::Start() { m_RaceManager.get(); }

void ColorManager::Init() {
    CurrentColorIndex = ChooseColorIndex();
    const auto index = static_cast<std::size_t>(CurrentColorIndex);
    // Index 4 with only three materials gives null instead of reading past the end.
    TubeMaterial = index < TubeMaterials.size() ? TubeMaterials[index] : nullptr;
    SpaceTubeMaterial = m_SpaceTubeMaterial;
}

int ColorManager::ChooseColorIndex() {
    const TrackRaceDirector* director = m_RaceManager.get();
    // With no director in the scene the race number comes from the saved settings.
    const int raceNum = director ? director->CurrentRaceNum() : DataManager::GetRaceSettings().RaceNum;
    if (raceNum == 0 || raceNum == 1) return kOnboardingColorIndex;
    const int count = static_cast<int>(TubeMaterials.size());
    const int saved = DataManager::GetRaceSettings().LastSavedColor;
    const bool generate = director && director->GeneratesNewScene();
    // A race number saved without a colour leaves -1 behind; such a race draws one like a new layout does.
    if (generate || saved < 0 || saved >= count) return engine::Random::Range(0, count);
    return saved;
}
