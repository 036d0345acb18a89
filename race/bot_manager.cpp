/*
 * Keeps the race's rivals in one list whose order is the bot index. Awake loads the nicknames;
 * InitBotManager empties the list and fills it again through SpawnBots; InitBots then walks it to
 * hand out start distance, name, flag and speed, and StartBots sets the bots going. InitBots works
 * on what SpawnBots left, so it has to follow InitBotManager and expects live bots in the list.
 * DeleteBots empties the list for the next race.
 */
#include "race/bot_manager.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/platform/resources.h"
#include "flow/data_manager.h"
#include "flow/difficulty_manager.h"
#include "flow/scene_manager.h"
#include "race/bot_controller.h"
#include "race/char_controller.h"
#include "race/path_follower.h"
#include "race/race_manager.h"

namespace {

// The newline is left out because ParseNames already splits on it; the carriage return is in, so a
// list saved with CRLF line ends gives the same names.
constexpr std::string_view kBlanks = " \t\r\v\f";

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A line of nothing but blanks has no first character to keep, and substr would throw on npos.
    // Otherwise " Bob " has first 1 and last 3, so 3 - 1 + 1 = 3 characters remain.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The names not yet given to a bot of this race. Once every name is taken they are dealt again, so a short list
// repeats names rather than leaving a bot without one.
class NamePool {
public:
    explicit NamePool(std::size_t size) : m_Size(size) { Refill(); }

    // An index into the names, or nothing when there are no names at all.
    std::optional<std::size_t> Draw() {
        if (m_Size == 0) return std::nullopt;
        // With 3 names and 5 bots, the first three draws empty the list and the fourth refills it,
        // so bots 3 and 4 repeat earlier names.
        if (m_Left.empty()) Refill();
        // The draw is used directly as an index, so it relies on the integer Range leaving out its
        // upper bound.
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_Left.size())));
        const std::size_t name = m_Left[at];
        m_Left.erase(m_Left.begin() + static_cast<std::ptrdiff_t>(at));
        return name;
    }

private:
    void Refill() {
        m_Left.resize(m_Size);
        std::iota(m_Left.begin(), m_Left.end(), std::size_t{0});
    }

    std::size_t m_Size;
    std::vector<std::size_t> m_Left;
};

}  // namespace

void BotManager::Awake() {
    const std::optional<std::string> text = engine::Resources::LoadText(kNamesResource);
    if (!text) {
        engine::Log::Warning("[BotManager] the nickname list \"names\" is missing: bots race without names");
        return;
    }
    cnNickNames = ParseNames(*text);
}

std::vector<std::string> BotManager::ParseNames(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        // The last line may lack a newline; find then gives npos, which min turns into the rest of
        // the text.
        const std::size_t lineEnd = std::min(text.find('\n'), text.size());
        const std::string_view name = Trimmed(text.substr(0, lineEnd));
        if (!name.empty()) names.emplace_back(name);
        // Steps over the newline too. On a last line without one, lineEnd + 1 would pass the end,
        // which remove_prefix does not allow, hence the clamp.
        text.remove_prefix(std::min(lineEnd + 1, text.size()));
    }
    return names;
}

// Bots of an earlier intro that no scene reset removed would race on unseen by the director, so they go first.
void BotManager::InitBotManager() {
    DeleteBots();
    const GameMode mode = m_GameManager.CurrentGameMode();
    // The old bots are already gone here, so the other modes race with an empty list.
    if (mode != GameMode::Normal && mode != GameMode::BowlingMode) return;
    const RaceManager* director = RaceManager::Instance();
    SpawnBots(director ? director->BotsAmount : 0);
}

void BotManager::SpawnBots(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Object* bot = engine::Instantiate(BotPrefab, engine::Vectors::zero, engine::kIdentityRotation,
                                                  &object().transform());
        botControllers.emplace_back(bot->GetComponent<BotController>());
    }
}

void BotManager::InitBots(int raceNum) {
    NamePool names(cnNickNames.size());
    const DifficultyManager* difficulty = DifficultyManager::Instance();
    const float difficultySpeed = difficulty ? difficulty->GetBotSpeedLength(raceNum) : 0.0f;
    // The offset is a running sum: with spacings of 5 and 6, bots 0, 1 and 2 start at 14, 19 and
    // 25.
    float offset = kFirstSpawnOffset;
    for (int i = 0; i < BotsCount(); ++i) {
        BotController& bot = *botControllers[static_cast<std::size_t>(i)];
        bot.InitBot(i, offset);
        const std::optional<std::size_t> name = names.Draw();
        bot.SetName(name ? cnNickNames[*name] : std::string(), DrawFlag());
        bot.characterController->m_DifficultySpeed = difficultySpeed;
        offset += NextSpacing();
    }
}

float BotManager::NextSpacing() {
    if (m_GameManager.IsMarketingBuild()) return static_cast<float>(DataManager::GetMarketingSettings().botsDensity);
    return engine::Random::Range(BotsSpawnOffset.x, BotsSpawnOffset.y);
}

// Flags are drawn independently for each bot, so unlike the names they can repeat at once; an
// empty flag list gives no sprite.
engine::SpritePtr BotManager::DrawFlag() const {
    if (Flags.empty()) return nullptr;
    return Flags[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Flags.size())))];
}

void BotManager::StartBots() {
    for (const engine::Ref<BotController>& bot : botControllers) {
        if (bot) bot->StartBot();
    }
}

void BotManager::DeleteBots() {
    Kestrune::SceneManager* track = Kestrune::SceneManager::Instance();
    for (const engine::Ref<BotController>& bot : botControllers) {
        if (!bot) continue;
        // The path follower is reached through the racer, so it is taken off the track before the
        // bot is destroyed.
        if (CharController* racer = bot->characterController.get(); racer && track && racer->pathFollower) {
            track->RemoveFollower(*racer->pathFollower);
        }
        engine::Destroy(&bot->object());
    }
    botControllers.clear();
}

std::vector<PathFollower*> BotManager::BotFollowers() const {
    std::vector<PathFollower*> followers;
    for (const engine::Ref<BotController>& bot : botControllers) {
        // Bots without a racer or a follower are skipped as well, so a position in the result need
        // not equal the bot's index.
        const CharController* racer = bot ? bot->characterController.get() : nullptr;
        if (PathFollower* follower = racer ? racer->pathFollower.get() : nullptr) followers.push_back(follower);
    }
    return followers;
}
