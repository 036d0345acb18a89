#pragma once
// The won-race view: the race completed, the balance and the way on. The leaderboard rows, the environment
// bar and the reward come with the result screens' own work.

#include <string>

#include "engine/ui/text.h"
#include "screens/view.h"

class SuccessView : public View<SuccessView> {
public:
    engine::Ref<engine::Text> m_RaceCompletedNumText;
    engine::Ref<engine::Text> m_CoinsText;

    void SetRaceNumber(int raceNumber) {
        if (engine::Text* text = m_RaceCompletedNumText.get()) text->SetText("Race #" + std::to_string(raceNumber));
    }
};
