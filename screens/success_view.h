#pragma once
// The won-race view: the race completed, the balance and the way on. The leaderboard rows, the environment
// bar and the reward come with the result screens' own work.

#include "engine/ui/text.h"
#include "screens/view.h"

class SuccessView : public View<SuccessView> {
public:
    engine::Ref<engine::Text> m_RaceCompletedNumText;
    engine::Ref<engine::Text> m_CoinsText;
};
