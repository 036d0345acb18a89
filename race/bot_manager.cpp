#include "race/bot_manager.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

void BotManager::InitBotManager() { DeleteBots(); }

// Bot creation comes with the bot controllers; until then a race has no bots whatever its number.
void BotManager::InitBots(int /*raceNum*/) {}

void BotManager::StartBots() {}

void BotManager::DeleteBots() {
    for (const auto& bot : m_Bots) {
        if (PathFollower* follower = bot.get()) engine::Destroy(&follower->object());
    }
    m_Bots.clear();
}

std::vector<PathFollower*> BotManager::BotFollowers() const {
    std::vector<PathFollower*> followers;
    for (const auto& bot : m_Bots) {
        if (PathFollower* follower = bot.get()) followers.push_back(follower);
    }
    return followers;
}
