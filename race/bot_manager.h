#pragma once
// The race's bots: spawned from the bot template at the race intro (normal and bowling races only), given their
// index, start distance, speed, nickname and flag, started, and destroyed at the scene reset. The nicknames are
// read once from the packaged "names" resource.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/sprite.h"
#include "flow/base/singleton_mb.h"
#include "race/coordinator_view.h"

class BotController;
class PathFollower;

class BotManager : public SingletonMB<BotManager> {
public:
    // Designer-set.
    engine::Prefab BotPrefab;
    engine::Vector2 BotsSpawnOffset{0.0f};  // x min, y max: spacing between consecutive bots, world units
    engine::Vector2 MinMaxSpeed{0.0f};      // x min, y max: a bot's base speed, units per second
    std::vector<engine::SpritePtr> Flags;

    std::vector<engine::Ref<BotController>> botControllers;  // the race's bots in index order
    std::vector<std::string> cnNickNames;                    // from the "names" resource, in file order

    static constexpr const char* kNamesResource = "names";
    static constexpr float kFirstSpawnOffset = 14.0f;  // bot 0 starts this far down the chain

    void InitBotManager();
    void InitBots(int raceNum);
    void StartBots();
    void DeleteBots();

    // The bots' path followers, in list order; bots already destroyed are left out.
    std::vector<PathFollower*> BotFollowers() const;
    int BotsCount() const { return static_cast<int>(botControllers.size()); }

    // One trimmed name a line, blank lines skipped, duplicates kept.
    static std::vector<std::string> ParseNames(std::string_view text);

protected:
    void Awake() override;

private:
    void SpawnBots(int count);
    float NextSpacing();
    engine::SpritePtr DrawFlag() const;

    CoordinatorView m_GameManager;
};
