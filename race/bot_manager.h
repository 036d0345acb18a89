#pragma once
// The race's bots. Bots are not created yet: the list stays empty, so every race is the player's alone and the
// calls that walk the bots walk nothing.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "flow/base/singleton_mb.h"
#include "race/path_follower.h"

class BotManager : public SingletonMB<BotManager> {
public:
    void InitBotManager();
    void InitBots(int raceNum);
    void StartBots();
    void DeleteBots();

    // The bots' path followers, in list order; bots already destroyed are left out.
    std::vector<PathFollower*> BotFollowers() const;
    int BotsCount() const { return static_cast<int>(m_Bots.size()); }

private:
    std::vector<engine::Ref<PathFollower>> m_Bots;  // each one's path follower
};
