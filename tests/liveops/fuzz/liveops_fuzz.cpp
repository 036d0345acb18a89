/*
 * Puts seeded random damage through the live-ops readers and counts the cases that break them.
 * RunLiveopsFuzz writes the good documents into the packaged folder, then takes the damaged texts
 * of each case from one Mutator; RunCase hands them to the readers and, for chosen cases, to the
 * two load chains. A failure travels as a text that is empty for a pass, and the main loop turns
 * an escaped exception into the same kind of text. The managers are static, so each chain check
 * resets its manager first.
 */
#include "liveops_fuzz.h"

#include <functional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/math/random_source.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/text/utf8.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Config/config_utils.h"
#include "liveops/Newsfeed/newsfeed_config_model.h"
#include "liveops/Newsfeed/newsfeed_model.h"
#include "liveops/support/compression_utils.h"

namespace liveops_fuzz {

namespace {

using Pelmak::Config::ConfigManager;
using Pelmak::Config::ConfigModel;
using Pelmak::Config::ConfigModelManager;
using Pelmak::Config::ConfigUtils;

// All draws come from one generator in a single sequence, so adding or removing a draw shifts the
// documents of the later cases for the same seed.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : m_Random(seed) {}

    // Gives 0 to bound - 1. A bound of 0 gives 0 without a draw, so callers may pass the size of
    // an empty text.
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : m_Random.NextUInt() % bound; }

    // Works on its own copy and applies one kind of damage per call: 0 to 5 have their own case, 6
    // falls to the default.
    std::string Mutate(std::string text) {
        switch (Below(7)) {
            case 0: {  // bit flips
                // One to eight flips. Two may hit the same bit and cancel out, so the text can
                // come back unchanged.
                for (std::size_t i = 0, flips = 1 + Below(8); i < flips && !text.empty(); ++i) {
                    text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
                }
                return text;
            }
            case 1:
                // The new length is always below the old one, so a non-empty text loses at least
                // its last byte and may become empty.
                return text.substr(0, Below(text.size()));  // truncation
            case 2:
                return text.insert(Below(text.size() + 1), RandomBytes(1 + Below(16)));
            case 3: {  // deep nesting around the document
                // Either 60 to 69 levels or 1000 to 100999. The brackets balance, so around a good
                // document the nesting is the only damage.
                const std::size_t depth = Below(2) ? 60 + Below(10) : 1000 + Below(100000);
                return std::string(depth, '[') + text + std::string(depth, ']');
            }
            case 4: {  // a huge number in place of a digit
                static const char* huge[] = {"1e400",       "-1e400", "99999999999999999999999", "3e38",
                                             "-2147483649", "1e-400", "18446744073709551616"};
                // The search runs from a random place to the end, and without a digit there the
                // text stays as it is. Only one digit goes, so the rest of its number stays
                // attached: 12 can become 1e4002.
                const auto digit = text.find_first_of("0123456789", Below(text.size()));
                if (digit != std::string::npos) text.replace(digit, 1, huge[Below(std::size(huge))]);
                return text;
            }
            case 5: {  // invalid UTF-8
                static const char* invalid[] = {"\xC3\x28", "\xFF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
                return text.insert(Below(text.size() + 1), invalid[Below(std::size(invalid))]);
            }
            default:
                return RandomBytes(Below(256));
        }
    }

    std::string RandomBytes(std::size_t count) {
        std::string bytes(count, '\0');
        for (char& byte : bytes) byte = static_cast<char>(m_Random.NextUInt());
        return bytes;
    }

private:
    engine::Xoshiro128StarStar m_Random;
};

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

bool StepUntil(const std::function<bool()>& condition) {
    // At most 2000 frames of 1/60 s, about 33 seconds of world time. The condition is tested
    // before each frame, so one that already holds costs no step.
    for (int frame = 0; frame < 2000 && !condition(); ++frame) engine::World::Current().Step(1.0 / 60.0);
    return condition();
}

// The model chain with the mutated text as the cached copy and the good one packaged.
std::string CheckModelChain(const std::string& mutated, const std::string& good) {
    ConfigModelManager::ResetForTests();
    engine::Preferences::SetInt(ConfigModelManager::VersionPlayerPrefKey, 1);
    engine::Files::WriteAtomic(ConfigUtils::GetCachedConfigModelFileUri(1), mutated);
    int events = 0;
    // Both handlers raise the same counter and are added before Init, so an event raised inside
    // that call counts too. They hold a reference to a local, so nothing may raise these events
    // through them once this function has returned.
    ConfigModelManager::OnInit.Add([&events] { ++events; });
    ConfigModelManager::OnError.Add([&events](const std::string&) { ++events; });
    ConfigModelManager::Init("http://127.0.0.1:1/", 1);
    if (!StepUntil([&events] { return events > 0; })) return "the model chain did not end";
    // One more frame after the first event gives a second one the chance to show up in the count.
    engine::World::Current().Step(1.0 / 60.0);
    if (events != 1 || !ConfigModelManager::Initialised())
        return fmt::format("the model chain raised {} events", events);
    // Some mutations leave a readable document, so the expected result is worked out by reading
    // the text directly: if that succeeds the cached copy must be in use, otherwise the packaged
    // one. The good document must itself be readable for this.
    const auto direct = ConfigModel::Read(mutated);
    const std::string expected = direct ? direct->Serialize() : ConfigModel::Read(good)->Serialize();
    if (ConfigModelManager::Serialize() != expected) return "the model chain ended with neither document";
    return {};
}

// The configuration chain with both addresses refused, the mutated text cached and the good one packaged.
std::string CheckConfigChain(const std::string& mutated) {
    ConfigManager::ResetForTests();
    engine::Files::WriteAtomic(ConfigUtils::GetCachedConfigFileUri(1), mutated);
    int events = 0;
    ConfigManager::OnInit.Add([&events] { ++events; });
    ConfigManager::OnError.Add([&events](const std::string&) { ++events; });
    ConfigManager::Init();
    if (!StepUntil([&events] { return events > 0; })) return "the config chain did not end";
    engine::World::Current().Step(1.0 / 60.0);
    // Only the single event and the initialised state are checked here; which document won is not
    // compared, unlike in the model chain.
    if (events != 1 || !ConfigManager::Initialised()) return fmt::format("the config chain raised {} events", events);
    return {};
}

// Good newsfeed documents: the settings and a list of two items, one of each kind of call to action.
constexpr const char* kNewsfeedSettings = R"({"Enabled": true, "Version": 3, "FileURL": "https://x/news_3.dat"})";
constexpr const char* kNewsfeedList = R"({"S3BaseUri": "https://x/static", "News": [
    {"Id": 1, "TitleEn": "One", "ContentEn": "First", "TitleZhsi": "一", "ThumbImage": "1t.png", "MainImage": "1m.png",
     "Resource": "cta:playendless", "StartDate": "2026-01-01T00:00:00Z", "EndDate": "2027-01-01", "Pinned": true},
    {"Id": 2, "TitleEn": "Two", "ContentEn": "Second", "ThumbImage": "2t.png", "MainImage": "2m.png",
     "Resource": "https://example.com", "StartDate": "2026-02-01T10:00:00+02:00", "EndDate": "2026-12-31T23:59:59"}]})";

// The newsfeed readers throw std::runtime_error for anything that is not their document, and nothing else.
void ReadNewsfeedDocuments(Mutator& mutator) {
    try {
        Pelmak::Newsfeed::NewsfeedConfigModel::Parse(mutator.Mutate(kNewsfeedSettings)).ToString();
    } catch (const std::runtime_error&) {
    }
    // A block of its own, so that a settings text that throws does not keep the list reader from
    // its turn.
    try {
        const auto list = Pelmak::Newsfeed::NewsfeedModel::Parse(mutator.Mutate(kNewsfeedList));
        for (const auto& news : list.News) {
            news.IsActive();
            news.ToString();
        }
    } catch (const std::runtime_error&) {
    }
}

std::string RunCase(const FuzzSeeds& seeds, const std::string& block, Mutator& mutator, bool chains) {
    const std::string decoded = Pelmak::Util::CompressionUtils::Uncompress(Bytes(mutator.Mutate(block)));
    // Repair leaves well-formed text alone, so any difference means the decoded text was
    // malformed.
    if (engine::RepairUtf8(decoded) != decoded) return "Uncompress gave malformed UTF-8";
    const std::string config = mutator.Mutate(seeds.config);
    const std::string model = mutator.Mutate(seeds.model);
    ConfigManager::ProcessConfigData(config);
    ConfigModel::Read(model);
    ReadNewsfeedDocuments(mutator);
    // Every draw of the case lies above this line and the chains draw nothing, so changing how
    // often they run does not change the documents.
    if (!chains) return {};
    if (auto failure = CheckConfigChain(config); !failure.empty()) return failure;
    return CheckModelChain(model, seeds.model);
}

void WriteSettings(const FuzzSeeds& seeds) {
    // Version 1 in the settings has to match the _1 in both file names, as these are the packaged
    // copies the chains fall back to. Both addresses point at port 1 of this machine, where the
    // requests are meant to be refused.
    const auto packaged = engine::AppFolders::PackagedPath();
    engine::Files::WriteAtomic(
        packaged / "Resources/ConfigAdminModel.json",
        R"({"ConfigUri": "http://127.0.0.1:1/{0}/{1}", "ConfigFallbackUri": "http://127.0.0.1:1/{0}/{1}",
                                   "ConfigVersion": 1, "Profiles": [{"S3Bucket": "b"}]})");
    engine::Files::WriteAtomic(packaged / "Config/config_1.json", seeds.config);
    engine::Files::WriteAtomic(packaged / "ConfigModel/config_model_1.json", seeds.model);
}

}  // namespace

FuzzOutcome RunLiveopsFuzz(const FuzzSeeds& seeds, int cases, std::uint32_t seed, int chainsEvery) {
    WriteSettings(seeds);
    Mutator mutator(seed);
    const auto compressed = Pelmak::Util::CompressionUtils::Compress(seeds.model);
    // The mutator works on strings, so the compressed bytes are carried in one and turned back
    // before Uncompress.
    const std::string block(compressed.begin(), compressed.end());
    FuzzOutcome outcome;
    for (int i = 0; i < cases; ++i) {
        std::string failure;
        try {
            // The test for a positive interval comes first and keeps 0 out of the remainder. With
            // 20, cases 0, 20, 40 and so on run the chains, which is 100 of 2000.
            failure = RunCase(seeds, block, mutator, chainsEvery > 0 && i % chainsEvery == 0);
        } catch (const std::exception& exception) {
            failure = std::string("an exception escaped: ") + exception.what();
        }
        ++outcome.cases;
        if (failure.empty()) continue;
        // The old count is compared, so only the first failure leaves its case number and text;
        // later ones are just counted.
        if (outcome.failures++ == 0) outcome.firstFailure = fmt::format("case {}: {}", i, failure);
    }
    ConfigManager::ResetForTests();
    ConfigModelManager::ResetForTests();
    return outcome;
}

}  // namespace liveops_fuzz
