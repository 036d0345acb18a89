/*
 * Assembles tracks for given race numbers, modes and saved records and checks the chain of pieces
 * that results. Each test sets its inputs before Assemble reads them, then looks at the chain, the
 * indices in CurrentScene and the collectables placed along it. A chain runs from a first piece
 * over the middle ones to a finish, and only the middle ones follow the layout. Random draws are
 * held at their lowest where an expected value depends on them. A second assembly in the same
 * fixture comes after TearDown.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/core/find.h"
#include "tests/flow/track_fixture.h"
#include "tests/param_name.h"

namespace {

constexpr float kSeamTolerance = 1e-3f;

struct ChainCase {
    const char* name;
    int raceNum;
    GameMode mode;
    const char* finishName;
    bool reachesLength;  // the bonus modes' fixed layouts end before the race's length
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

class ChainTest : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainTest, EveryPieceStartsWhereThePreviousEndedAndTheChainReachesTheRaceLength) {
    const ChainCase& c = GetParam();
    TrackFixture f;
    f.Assemble(c.raceNum, c.mode);
    const std::vector<TubeSceneController*> chain = f.chain();
    // The checks below need a first piece, a finish and a piece before the finish; two pieces are
    // enough, as the first can be the one before.
    ASSERT_GE(chain.size(), 2u);
    EXPECT_TRUE(chain.front()->isFirstScene);
    EXPECT_EQ(chain.front()->transform().position(), engine::Vector3(0.0f, 0.0f, -5.78f));
    EXPECT_EQ(chain.back()->object().name(), c.finishName);
    for (std::size_t k = 1; k < chain.size(); ++k) {
        const engine::Vector3 seam = chain[k]->GetFirstPointPos() - chain[k - 1]->GetLastPointPos();
        EXPECT_LT(glm::length(seam), kSeamTolerance) << "seam before piece " << k;
        EXPECT_FALSE(chain[k]->isFirstScene);
    }
    const float total = std::accumulate(chain.begin(), chain.end(), 0.0f,
                                        [](float sum, const TubeSceneController* t) { return sum + t->GetLength(); });
    // The length the manager reports counts every piece, the first and the finish included.
    EXPECT_FLOAT_EQ(f.track->SpawnedSceneLength(), total);
    const float beforeFinish = total - chain.back()->GetLength();
    if (c.reachesLength) {
        EXPECT_GE(beforeFinish, f.race->SceneLength);
        // Without the last piece before the finish the track would still be too short. With pieces
        // of 100 and a race of 250, three pieces pass, as 300 reaches it and 200 doesn't; a fourth
        // would fail, as 300 isn't below 250.
        EXPECT_LT(beforeFinish - chain[chain.size() - 2]->GetLength(), f.race->SceneLength)
            << "the finish follows as soon as the length is reached";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Races, ChainTest,
    ::testing::Values(ChainCase{"race0", 0, GameMode::Normal, "FinishTube", true},
                      ChainCase{"race1", 1, GameMode::Normal, "FinishTube", true},
                      ChainCase{"race10", 10, GameMode::Normal, "FinishTube", true},
                      ChainCase{"race50", 50, GameMode::Normal, "FinishTube", true},
                      ChainCase{"target", 10, GameMode::TargetMode, "TargetTube", false},
                      ChainCase{"bowling", 10, GameMode::BowlingMode, "BowlingTube", false}),
    test_names::ByName());

// Gives the indices between the first piece and the finish, neither of which comes from the
// layout. The bound is written as k + 1 so that an empty chain gives an empty list, where size() -
// 1 would wrap around.
std::vector<int> MiddleIndices(const TrackFixture& f) {
    std::vector<int> indices;
    const std::vector<TubeSceneController*> chain = f.chain();
    for (std::size_t k = 1; k + 1 < chain.size(); ++k) indices.push_back(chain[k]->TubeSceneIndex);
    return indices;
}

TEST(TrackLayoutTest, FixedLayoutsSkipEntryZeroAndEndEarlyWhenShort) {
    TrackFixture f;
    f.Assemble(0);
    const std::vector<int> middles = MiddleIndices(f);
    const std::vector<int>& layout = f.track->FirstLevelScene;
    // Fewer middle pieces than entries means that the track ended before the list did. It also
    // keeps the range below, which starts one entry in, inside the list.
    ASSERT_LT(middles.size(), layout.size());
    EXPECT_EQ(middles, std::vector<int>(layout.begin() + 1, layout.begin() + 1 + static_cast<long>(middles.size())));

    f.TearDown();
    // Entry 0 is skipped, so 3 and 2 are the only middle pieces; here the end of the list brings
    // the finish, not the race's length.
    f.track->TargetModeScene = {0, 3, 2};
    f.Assemble(10, GameMode::TargetMode);
    EXPECT_EQ(MiddleIndices(f), (std::vector<int>{3, 2})) << "the finish follows the last listed entry";
}

TEST(TrackLayoutTest, SavedLayoutReplaysFromItsSecondEntryWithBadIndicesReplaced) {
    TrackFixture f;
    f.UseLowestRandom();
    // A reference into the stored settings and not a copy, so Assemble reads what is written here,
    // and the last check can compare addresses.
    RaceSettings& record = DataManager::GetRaceSettings();
    // The same number as the race built below, which makes this a replay. The leading 3 is
    // skipped, 4 and 8 are used as saved, and -1 and 99 match no template and are each replaced by
    // a draw, here 2.
    record.LastGeneratedRaceNum = 5;
    record.lastSavedScene = std::vector<int>{3, 4, -1, 99, 8};
    f.Assemble(5);
    EXPECT_FALSE(f.track->GenerateNewScene);
    EXPECT_EQ(MiddleIndices(f), (std::vector<int>{4, 2, 2, 8})) << "-1 and 99 drew the lowest ordinary piece";
    EXPECT_EQ(&f.track->CurrentScene(), &*record.lastSavedScene) << "the record's own list";
}

TEST(TrackLayoutTest, AfterAnEndlessRunTheNextRaceGeneratesEvenUnderTheSameRaceNumber) {
    TrackFixture f;
    RaceSettings& record = DataManager::GetRaceSettings();
    record.LastGeneratedRaceNum = 5;
    // With this set the saved layout isn't replayed although the race numbers match. The assembly
    // clears it, so it counts for one race only.
    record.isPrevTube360 = 1;
    record.lastSavedScene = std::vector<int>{3, 4, 8};
    f.Assemble(5);
    EXPECT_TRUE(f.track->GenerateNewScene);
    EXPECT_EQ(record.isPrevTube360, 0);
    EXPECT_EQ(f.track->CurrentScene().size(), MiddleIndices(f).size() + 1)
        << "the index drawn when the length was reached is kept, without a piece";
}

// The codes are gone through in turn, carriedDraws is the draw count the assembly starts from, and
// draws is only the beginning of the expected list, which may go on.
struct PatternCase {
    const char* name;
    std::vector<int> patterns;
    int carriedDraws;
    std::vector<int> draws;  // with every random draw at its lowest; 13 templates
    friend void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }
};

class PatternTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, DrawsFollowTheCodeAndTheDrawCount) {
    const PatternCase& c = GetParam();
    TrackFixture f;
    f.UseLowestRandom();
    f.track->LevelPatterns = c.patterns;
    f.track->currentPatternSpawnedAmount = c.carriedDraws;
    f.Assemble(10);
    const std::vector<int>& drawn = f.track->CurrentScene();
    // The next line copies this many entries from the front, so they must exist.
    ASSERT_GE(drawn.size(), c.draws.size());
    EXPECT_EQ(std::vector<int>(drawn.begin(), drawn.begin() + static_cast<long>(c.draws.size())), c.draws);
}

// In wraps, code 3 gives 2, 11 and code 4 gives 2, 12, then code 3 comes round again. In
// carriedPastBlank, code 0 is one draw long, so a count of 4 lies past it: code 3 starts with 2,
// 11, code 0 adds 2, and code 3 follows. In carriedWithin, code 1 repeats 2, 0, 0, 0 and is
// entered at its third draw, which leaves 0, 0 before the next 2. A code of -1 draws like code 7.
INSTANTIATE_TEST_SUITE_P(
    Codes, PatternTest,
    ::testing::Values(PatternCase{"code0", {0}, 0, {2, 2, 2}}, PatternCase{"code1", {1}, 0, {2, 0, 0, 0, 2, 0}},
                      PatternCase{"code2", {2}, 0, {2, 1, 1, 1, 2}}, PatternCase{"code3", {3}, 0, {2, 11, 2, 11}},
                      PatternCase{"code4", {4}, 0, {2, 12, 2}}, PatternCase{"code7", {7}, 0, {6, 10, 6, 10}},
                      PatternCase{"negative", {-1}, 0, {6, 10}}, PatternCase{"wraps", {3, 4}, 0, {2, 11, 2, 12, 2, 11}},
                      PatternCase{"carriedPastBlank", {0, 3}, 4, {2, 11, 2, 2, 11}},
                      PatternCase{"carriedWithin", {1}, 2, {0, 0, 2, 0, 0, 0}}),
    test_names::ByName());

std::vector<engine::Object*> MidAirCollectables() { return engine::FindObjectsWithTag("midAirCollectable"); }

// The offset is meant in the frame of the piece's end, so it is turned by the rotation there
// before it is added. The collectable itself stays unrotated.
void ExpectAtEndOf(const engine::Object& collectable, const TubeSceneController& piece, engine::Vector3 offset) {
    const engine::Vector3 expected = piece.GetLastPointPos() + piece.GetLastPointRotation() * offset;
    EXPECT_LT(glm::length(collectable.transform().position() - expected), 1e-3f);
    EXPECT_EQ(collectable.transform().rotation(), engine::kIdentityRotation);
}

TEST(MidAirCollectableTest, OnlyTheSecondOccasionPlacesOneBesideTheRunsReferencePiece) {
    TrackFixture f;
    f.UseLowestRandom();
    f.track->LevelPatterns = {1};
    f.Assemble(10);
    // Draw 2 of the pattern counts the first occasion; the run of three index-0 pieces at positions 2 to 4 the
    // second, on the right of the random piece before them.
    const std::vector<engine::Object*> placed = MidAirCollectables();
    ASSERT_EQ(placed.size(), 1u);
    // At least three occasions were counted, so the single object isn't owed to a track that ended
    // early: those after the second place nothing.
    EXPECT_GT(f.track->midAirCollectableSpawnTries, 2);
    ExpectAtEndOf(*placed[0], *f.chain()[1], {-30.0f, -10.0f, -30.0f});
}

TEST(MidAirCollectableTest, FixedLayoutsCountRunsOnlyAndTargetModePlacesItsOwn) {
    TrackFixture f;
    // Entry 0 is skipped, so entry n stands at chain position n. The runs of index 1 begin at
    // positions 1 and 5, and the piece before the second run, at 4, is the reference.
    f.track->SecondLevelScene = {0, 1, 1, 1, 2, 1, 1, 1, 2};
    f.Assemble(1);
    const std::vector<TubeSceneController*> chain = f.chain();
    ASSERT_GE(chain.size(), 8u);
    const std::vector<engine::Object*> placed = MidAirCollectables();
    ASSERT_EQ(placed.size(), 1u) << "the first run is the first occasion";
    // A run of index 1 puts it at x 30, a run of index 0 in the test above at -30, on the other
    // side.
    ExpectAtEndOf(*placed[0], *chain[4], {30.0f, -10.0f, -30.0f});

    // The first track's collectable goes before the next track is built, so the count below is for
    // target mode alone.
    for (engine::Object* collectable : MidAirCollectables()) engine::Destroy(collectable);
    f.TearDown();
    f.Assemble(10, GameMode::TargetMode);
    const std::vector<engine::Object*> target = MidAirCollectables();
    ASSERT_EQ(target.size(), 1u);
    ExpectAtEndOf(*target[0], *f.chain()[1], {0.0f, 3.0f, 13.0f});
}

TEST(TrackTearDownTest, StopSceneKeepsTheFirstPieceForTheNextAssembly) {
    TrackFixture f;
    f.Assemble(10);
    const std::vector<TubeSceneController*> chain = f.chain();
    // A Ref tests false once its piece is destroyed, while the raw pointers in chain must not be
    // used after the tear-down.
    std::vector<engine::Ref<TubeSceneController>> refs(chain.begin(), chain.end());
    f.TearDown();
    EXPECT_TRUE(f.track->tubeSceneControllers().empty());
    ASSERT_TRUE(refs[0]);
    for (std::size_t k = 1; k < refs.size(); ++k) EXPECT_FALSE(refs[k]) << "piece " << k;

    f.Assemble(10);
    EXPECT_EQ(f.chain().front(), refs[0].get());
    EXPECT_EQ(f.track->firstTubeSceneController, refs[0]);
}

// A build spread over frames assembles the whole chain first; what stands on it is set up once it is asked for,
// once, and never for a chain torn down before.
TEST(TrackAssemblyTest, AHeldCompletionComesOnceWhenAskedAndNotAfterATearDown) {
    TrackFixture f;
    std::vector<std::string> events;
    f.track->onAllTubesLoaded.Add([&] { events.emplace_back("tubes"); });
    f.track->onSpawnObstacles.Add([&](float, bool) { events.emplace_back("obstacles"); });
    // The last argument holds the completion back: the chain stands up to its finish, but neither
    // callback runs until CompleteScene.
    f.Assemble(10, GameMode::Normal, true);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(f.chain().back()->isFinishScene);
    f.track->CompleteScene();
    // Nothing is pending any more, so the second call must not add to the events.
    f.track->CompleteScene();
    EXPECT_EQ(events, (std::vector<std::string>{"tubes", "obstacles"}));

    f.TearDown();
    f.Assemble(10, GameMode::Normal, true);
    f.TearDown();
    f.track->CompleteScene();
    // Still the two events of the first track, since the tear-down dropped the second track's
    // completion.
    EXPECT_EQ(events.size(), 2u);
}

struct ColorCase {
    const char* name;
    int raceNum;
    int lastGeneratedRaceNum;
    int savedColor;
    int expected;  // with every random draw at its lowest
    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.name; }
};

class ColorTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTest, TubeMaterialFollowsTheColourRules) {
    const ColorCase& c = GetParam();
    TrackFixture f;
    f.UseLowestRandom();
    RaceSettings& record = DataManager::GetRaceSettings();
    record.LastGeneratedRaceNum = c.lastGeneratedRaceNum;
    record.LastSavedColor = c.savedColor;
    f.Assemble(c.raceNum);
    EXPECT_EQ(f.colors->CurrentColorIndex, c.expected);
    EXPECT_EQ(ColorManager::TubeMaterial, f.colors->TubeMaterials[static_cast<std::size_t>(c.expected)]);
    // Position 1 is the first middle piece. It must not have fixedMaterial, or it would keep its
    // own material and say nothing about the rule.
    const TubeSceneController* plain = f.chain()[1];
    ASSERT_FALSE(plain->fixedMaterial);
    EXPECT_EQ(plain->meshRenderer->sharedMaterial(), ColorManager::TubeMaterial);
}

// The numbers are the race to build, the race last generated, the saved colour and the expected
// one. Races 0 and 1 get 4 in spite of the saved 2. Race 7 after 6 is a new layout, so it draws 0
// over the saved 3; 7 after 7 is a replay and keeps the 3. A saved -1 means no colour, so even the
// replay draws.
INSTANTIATE_TEST_SUITE_P(Rules, ColorTest,
                         ::testing::Values(ColorCase{"firstRace", 0, 0, 2, 4}, ColorCase{"secondRace", 1, -1, 2, 4},
                                           ColorCase{"newLayoutDraws", 7, 6, 3, 0},
                                           ColorCase{"replayKeepsSaved", 7, 7, 3, 3},
                                           ColorCase{"unsavedColourDraws", 7, 7, -1, 0}),
                         test_names::ByName());

TEST(ColorTest, BonusModesWearTheSpaceMaterialAndFixedPiecesTheirOwn) {
    TrackFixture f;
    // Entries 2 and 6 become chain positions 1 and 2: a piece that takes the mode's material and
    // one with fixedMaterial that keeps its own.
    f.track->BowlingModeScene = {0, 2, 6};
    f.Assemble(10, GameMode::BowlingMode);
    const std::vector<TubeSceneController*> chain = f.chain();
    EXPECT_EQ(chain[1]->meshRenderer->sharedMaterial(), ColorManager::SpaceTubeMaterial);
    ASSERT_TRUE(chain[2]->fixedMaterial);
    EXPECT_NE(chain[2]->meshRenderer->sharedMaterial(), ColorManager::SpaceTubeMaterial);
}

}  // namespace
