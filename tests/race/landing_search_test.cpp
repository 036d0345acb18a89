/*
 * Checks how a racer coming down from a jump finds its place on the slide again, and which skin
 * index is chosen for a racer. The landing tests build a chain, place the follower by distance,
 * move the body elsewhere by hand and call FindNearest directly, so no flight is simulated. The
 * result is read from the follower's index, distances and following state. The skin test needs no
 * world and feeds ChooseSkinIndex fixed values.
 */
#include "race/char_rigid_controller.h"
#include "race/skin_source.h"
#include "race_fixture.h"

namespace race_test {
namespace {

class LandingSearch : public RaceTest {
protected:
    static constexpr float kPiece = 20.0f;

    CharController& RacerOnSixPieces() {
        BuildChain({{kPiece}, {kPiece}, {kPiece}, {kPiece}, {kPiece}, {kPiece}});
        CharController& racer = MakeRacer();
        player->InitPlayer();
        return racer;
    }

    // Sums the measured lengths of the pieces before index, so it gives 0 for index 0.
    // Expectations use this instead of index * kPiece because the follower counts measured
    // lengths.
    float LengthBefore(int index) {
        float sum = 0.0f;
        const auto& chain = Kestrune::SceneManager::Instance()->tubeSceneControllers();
        for (int j = 0; j < index; ++j) sum += chain[static_cast<std::size_t>(j)]->m_Length;
        return sum;
    }

    // Where the racer's body came down: `along` units into chain position `index`, `aside` off its axis.
    void BodyAt(CharController& racer, int index, float along, float aside) {
        const auto& piece = *Kestrune::SceneManager::Instance()->tubeSceneControllers()[static_cast<std::size_t>(index)];
        // Evaluate takes a fraction of the spline, so 8 units on a piece of about 20 become about
        // 0.4. This holds for forward pieces, the only kind built here.
        const engine::SplineSample sample = piece.splineComputer->Evaluate(along / piece.m_Length);
        racer.charRigidContainer->transform().SetPosition(sample.position + sample.right * aside);
    }
};

// The search restarts two tubes back and counts the passed tubes again from there, so the distance after the
// landing is the distance to the found place.
TEST_F(LandingSearch, FindsTheNearestPlaceAndKeepsTheDistanceTrue) {
    CharController& racer = RacerOnSixPieces();
    // 5 * 20 + 5 = 105 puts the follower on the last piece, index 5, one piece past where the body
    // lands.
    racer.SetFollowOffset(5.0f * kPiece + 5.0f);
    ASSERT_EQ(racer.pathFollower->CurrentSplineIndex, 5);
    racer.StopCharacter();
    // Set after StopCharacter so that the search starts from a living, airborne racer whatever the
    // stop changed.
    racer.CharacterAlive = true;
    racer.characterStatus = CharacterStatus::ControlJumped;
    // The search begins at 5 - 2 = 3, so it can reach piece 4. The distance must drop from about
    // 105 to about 88.
    BodyAt(racer, 4, 8.0f, 2.0f);

    racer.pathFollower->FindNearest();
    EXPECT_EQ(racer.characterStatus, CharacterStatus::OnTube);
    EXPECT_TRUE(racer.pathFollower->isFollowing());
    EXPECT_EQ(racer.pathFollower->CurrentSplineIndex, 4);
    EXPECT_NEAR(racer.pathFollower->TotalPassedTubesLength, LengthBefore(4), 1e-3f);
    EXPECT_NEAR(racer.pathFollower->FollowerDistancePassed, LengthBefore(4) + 8.0f, 1.0f);
    EXPECT_GT(racer.GetCurrentRot(), 0.0f);  // the body came down to the right of the axis
}

TEST_F(LandingSearch, NothingNearIsTheEndOfTheSlide) {
    CharController& racer = RacerOnSixPieces();
    int finishes = 0;
    // Registered before the search, because the finish is counted during FindNearest itself.
    player->onReachedLastTubeEnd.Add([&] { ++finishes; });
    racer.SetFollowOffset(2.0f * kPiece + 5.0f);
    racer.characterStatus = CharacterStatus::ControlJumped;
    // The body is 150 units off the axis, and the search reports the end although pieces 3 to 5
    // still lie ahead.
    BodyAt(racer, 2, 5.0f, 150.0f);
    racer.pathFollower->FindNearest();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(racer.pathFollower->isFollowing());
}

// Keeps only the pointer to the settings, so they must outlive this object.
class FixedSkins : public SkinSource {
public:
    FixedSkins(int items, int current, const MarketingSettings* marketing)
        : m_Items(items), m_Current(current), m_Marketing(marketing) {}
    int ShopItemCount() const override { return m_Items; }
    int CurrentSkinItemIndex() const override { return m_Current; }
    const MarketingSettings* MarketingSettingsInUse() const override { return m_Marketing; }

private:
    int m_Items;
    int m_Current;
    const MarketingSettings* m_Marketing;
};

int Choose(bool isPlayer, int items, int current, const MarketingSettings* marketing) {
    const FixedSkins skins(items, current, marketing);
    return ChooseSkinIndex(&skins, isPlayer);
}

TEST(SkinChoice, IndicesFromSettingsStayInsideTheShop) {
    MarketingSettings marketing;
    marketing.playerSkinIndex = 7;
    marketing.botsSkinIndex = 3;
    EXPECT_EQ(ChooseSkinIndex(nullptr, true), 0);
    EXPECT_EQ(Choose(true, 5, 4, nullptr), 4);
    EXPECT_EQ(Choose(true, 5, 9, nullptr), 0);
    EXPECT_EQ(Choose(true, 5, -2, nullptr), 0);
    // A player index of 7 is used as it is in a shop of 10, but becomes 0 in a shop of 5.
    EXPECT_EQ(Choose(true, 10, 0, &marketing), 7);
    EXPECT_EQ(Choose(true, 5, 0, &marketing), 0);
    // The bots' setting of 3 yields index 2. With two items that is out of range, and the result
    // is 0.
    EXPECT_EQ(Choose(false, 5, 0, &marketing), 2);
    EXPECT_EQ(Choose(false, 2, 0, &marketing), 0);
    EXPECT_EQ(Choose(false, 0, 0, nullptr), 0);
    // Without settings a bot's index is not fixed, so repeated calls check the bounds instead of a
    // value.
    for (int i = 0; i < 50; ++i) {
        const int bot = Choose(false, 3, 0, nullptr);
        EXPECT_GE(bot, 0);
        EXPECT_LT(bot, 3);
    }
}

}  // namespace
}  // namespace race_test
