#pragma once
// Races with bots: the real bot manager with its designer values and the bot template, a race director whose bot
// count and race number the test sets, on a straight closed chain.

#include "content/bot_prefab.h"
#include "race/bot_controller.h"
#include "race/bot_logic.h"
#include "race/bot_manager.h"
#include "race/race_manager.h"
#include "race_fixture.h"

namespace race_test {

class BotTest : public RaceTest {
protected:
    BotTest() {
        director = engine::Object::Create("RaceManager")->AddComponent<RaceManager>();
        manager = engine::Object::Create("BotManager")->AddComponent<BotManager>();
        content::SetBotTuning(*manager);
    }

    // `count` bots of race `raceNum`, spawned and initialised as the race intro does, not started.
    void SpawnBots(int count, int raceNum = 3) {
        if (!track) track = &BuildChain({{400.0f}, {400.0f}});
        director->BotsAmount = count;
        director->m_RaceNum = raceNum;
        manager->InitBotManager();
        world().Step(1);
        manager->InitBots(raceNum);
    }

    BotController& Bot(int index) { return *manager->botControllers[static_cast<std::size_t>(index)]; }
    CharController& Racer(int index) { return *Bot(index).characterController; }

    RaceManager* director = nullptr;
    BotManager* manager = nullptr;
    Kestrune::SceneManager* track = nullptr;
};

}  // namespace race_test
