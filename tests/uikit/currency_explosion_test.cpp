/*
 * Plays bursts of currency particles in a stepped test world and checks their timing, placement,
 * mesh, haptics and events. Trigger puts the particles at the source; the steps release them, fly
 * them out to a ring, let them wait and then collect them at the target. An arrival raises
 * ObjectComplete and bounces the target's scale, and ExplosionComplete follows once the last
 * bounce is over. The fixture's handlers note both events in members that last for the whole test,
 * so several bursts add up.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/shader.h"
#include "engine/ui/ui_draw_list.h"
#include "kit_fixture.h"
#include "uikit/pon_currency_explosion.h"

namespace kit_testing {
namespace {

using Pelmak::UI::CurrencyParticle;
using Pelmak::UI::ParticleState;
using Pelmak::UI::PonCurrencyExplosion;

// The explosion's own rectangle lies at offset zero, so particle points can be compared directly
// with the offsets given to source and target.
class CurrencyExplosionTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        engine::RectTransform& rect = Box("Explosion", nullptr, engine::Vector2(0.0f), engine::Vector2(1000.0f));
        explosion = rect.object().AddComponent<PonCurrencyExplosion>();
        // The sprite covers the left half of the texture, so its right UV edge is 32/64 = 0.5; a
        // mesh that used the whole texture would show 1 there.
        auto texture = std::make_shared<engine::Texture2D>(64, 32, engine::Color32(255, 200, 0, 255));
        explosion->SetSprite(engine::Sprite::Create(texture, engine::Rect(0, 0, 32, 32)));
        source = &Box("Source", nullptr, engine::Vector2(-300.0f, -300.0f), engine::Vector2(100.0f));
        target = &Box("Target", nullptr, engine::Vector2(300.0f, 300.0f), engine::Vector2(100.0f));
        explosion->source = engine::Ref<engine::RectTransform>(source);
        explosion->target = engine::Ref<engine::RectTransform>(target);
        explosion->ExplosionComplete.Add([this](PonCurrencyExplosion& sender) {
            EXPECT_EQ(&sender, explosion);
            completions.push_back(target->transform().localScale().x);
        });
        explosion->ObjectComplete.Add([this] { ++arrivals; });
    }

    // The bound of 2000 makes a burst that does not end return false, which the callers turn into
    // a failed ASSERT_TRUE instead of an endless loop.
    bool PlayToEnd() {
        return m_World.StepUntil([this] { return !explosion->emit(); }, 2000);
    }

    const CurrencyParticle& particle(int i) const { return explosion->particles()[static_cast<std::size_t>(i)]; }

    PonCurrencyExplosion* explosion = nullptr;
    engine::RectTransform* source = nullptr;
    engine::RectTransform* target = nullptr;
    std::vector<float> completions;  // the target's scale when each ExplosionComplete came
    int arrivals = 0;
};

TEST_F(CurrencyExplosionTest, ReleasesOneParticleAFrameFromTheSecondStepOrAllAtOnce) {
    explosion->Trigger(10);
    std::vector<int> released;
    for (int frame = 0; frame < 12; ++frame) {
        m_World.Step(1, 1.0 / 30.0);
        released.push_back(explosion->activeCount());
    }
    EXPECT_EQ(released, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));

    explosion->explodeInterval = 0.0f;
    // This Trigger comes 12/30 = 0.4 s into the first burst, with ten particles still active. The
    // count of 10 rather than 20 shows that a new burst replaces the running one.
    explosion->Trigger(10);
    m_World.Step(1, 1.0 / 30.0);
    EXPECT_EQ(explosion->activeCount(), 10);
}

TEST_F(CurrencyExplosionTest, DestinationsLieOnTheRingAroundTheSource) {
    // Checked without a step: Trigger itself picks the destinations and puts the points at the
    // source's centre. The 1e-3 allows for float rounding in coordinates around 300.
    explosion->Trigger(50);
    for (int i = 0; i < 50; ++i) {
        const float distance = glm::length(particle(i).ExplodeDestination - engine::Vector2(-300.0f, -300.0f));
        EXPECT_GE(distance, 40.0f - 1e-3f);
        EXPECT_LE(distance, 80.0f + 1e-3f);
        EXPECT_EQ(particle(i).Point, engine::Vector2(-300.0f, -300.0f));
    }
}

struct HapticCase {
    int count;
    bool tapticEnabled;
    int expected;
};

// Arrivals one, three and five play, so five particles give three haptics. The count starts afresh
// with a burst: carried over from the one-particle case, the next five would give two.
TEST_F(CurrencyExplosionTest, EverySecondArrivalPlaysALightHapticWhileHapticsAreOn) {
    auto* haptics_switch = engine::Object::Create("GameManager")->AddComponent<FixedHapticsSwitch>();
    for (const HapticCase& c : {HapticCase{1, true, 1}, HapticCase{5, true, 3}, HapticCase{5, false, 0}}) {
        haptics->played.clear();
        haptics_switch->on = c.tapticEnabled;
        explosion->Trigger(c.count);
        ASSERT_TRUE(PlayToEnd());
        EXPECT_EQ(static_cast<int>(haptics->played.size()), c.expected) << c.count << " particles";
        for (engine::HapticKind kind : haptics->played) EXPECT_EQ(kind, engine::HapticKind::LightImpact);
    }
}

TEST_F(CurrencyExplosionTest, EachArrivalIsReportedAndTheBurstCompletesOnceAfterTheLastBounce) {
    explosion->Trigger(6);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(arrivals, 6);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0], 1.0f) << "the target's bounce ended before the event";
    m_World.Step(30);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(CurrencyExplosionTest, ArrivalsBounceTheTargetFromItsJumpScaleBackToItsBase) {
    explosion->explodeInterval = 0.0f;
    explosion->Trigger(1);
    ASSERT_TRUE(m_World.StepUntil([this] { return arrivals == 1; }));
    // The arrival's step starts the bounce at the jump scale; the return follows an in-quad ease over 0.1 s, each
    // step showing the bounce time the step before left.
    EXPECT_FLOAT_EQ(target->transform().localScale().x, 1.2f);
    // The arrival's step left 1/60 s on the bounce. This step shows that and leaves 3/60 = 0.05 s
    // for the next one, where the scale is 1.2 - 0.05 = 1.15.
    m_World.Step(1, 2.0 / 60.0);
    m_World.Step(1);  // at 0.05 s: in-quad gives 0.25 of the way back
    EXPECT_NEAR(target->transform().localScale().x, 1.2f - 0.2f * 0.25f, 1e-4f);
    EXPECT_EQ(target->transform().localScale().z, 1.0f);
}

TEST_F(CurrencyExplosionTest, AlphaIsTheBloomByteDuringTheBurstAndZeroAfterwards) {
    // Input outside 0 to 1 is clamped, and 0.5 gives 127.5, which rounds to 128. The first entry
    // spells out std::pair because the type of the braced ones is deduced from it.
    for (auto [v, byte] : {std::pair{1.0f, 255}, {1.5f, 255}, {0.5f, 128}, {0.0f, 0}, {-0.2f, 0}}) {
        EXPECT_EQ(PonCurrencyExplosion::AlphaByte(v), byte) << v;
    }
    explosion->explodeInterval = 0.0f;
    explosion->Trigger(1);
    m_World.Step(1);
    EXPECT_EQ(particle(0).Alpha, 255);
    ASSERT_TRUE(m_World.StepUntil([this] { return particle(0).State == ParticleState::Waiting; }));
    EXPECT_EQ(particle(0).Alpha, 0);
    ASSERT_TRUE(m_World.StepUntil([this] { return particle(0).State == ParticleState::Collecting; }));
    m_World.Step(3);
    EXPECT_EQ(particle(0).Alpha, 0);
}

TEST_F(CurrencyExplosionTest, TheMeshHoldsAQuadForEachParticleInFlight) {
    // Size is the distance from the centre to an edge, so a quad here is 20 units across.
    explosion->size = 10.0f;
    explosion->Trigger(4);
    m_World.Step(3, 1.0 / 30.0);  // two released
    const engine::VertexHelper& mesh = explosion->UpdateMesh();
    ASSERT_EQ(mesh.currentVertCount(), 8);
    const engine::Vector4 uv = explosion->sprite()->outerUV();  // left, bottom, right, top
    const engine::Vector2 p = particle(0).Point;
    const engine::Vector2 corners[] = {{-10, -10}, {-10, 10}, {10, 10}, {10, -10}};
    const engine::Vector2 uvs[] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    for (int v = 0; v < 4; ++v) {
        const engine::UIVertex& vertex = mesh.vertices()[static_cast<std::size_t>(v)];
        EXPECT_EQ(vertex.position, p + corners[v]) << v;
        EXPECT_EQ(vertex.uv, uvs[v]) << v;
        EXPECT_EQ(vertex.color, engine::Color32(255, 255, 255, particle(0).Alpha));
    }
    // Two triangles a quad, sharing the diagonal from corner 0 to corner 2; the second quad's
    // indices are the first's plus 4.
    EXPECT_EQ(mesh.indices(), (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));

    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(explosion->UpdateMesh().currentVertCount(), 0);

    explosion->Trigger(4);
    m_World.Step(3);
    explosion->Stop();
    EXPECT_EQ(explosion->UpdateMesh().currentVertCount(), 0);
    EXPECT_TRUE(explosion->particles().empty());
    m_World.Step(30);
    // The first burst gave 4 arrivals and 1 completion; the stopped one must add nothing.
    EXPECT_EQ(arrivals + static_cast<int>(completions.size()), 5) << "Stop raises no event";
}

TEST_F(CurrencyExplosionTest, ABurstIsOneDrawCommandWithTheBloomMaterial) {
    ASSERT_NE(explosion->material(), nullptr);
    EXPECT_EQ(explosion->material()->shader()->name(), engine::Shader::kUIBloom);
    explosion->explodeInterval = 0.0f;
    for (int count : {1, 100}) {
        explosion->Trigger(count);
        m_World.Step(2);
        engine::UIDrawList list;
        engine::BuildUIDrawList(list);
        int commands = 0;
        for (const engine::UIDrawCommand& command : list.commands) {
            if (command.material == explosion->material()) {
                ++commands;
                EXPECT_EQ(command.indexCount, static_cast<std::uint32_t>(6 * count));
            }
        }
        EXPECT_EQ(commands, 1) << count << " particles";
    }
}

TEST_F(CurrencyExplosionTest, RecordsAreReusedAndEasesAreFixedAtTheFirstTrigger) {
    explosion->Trigger(20);
    ASSERT_TRUE(PlayToEnd());
    // The ease is fixed by now and this change has no effect, while the interval set next is read
    // by the new burst.
    explosion->explodeEaseType = engine::Ease::Linear;
    explosion->explodeInterval = 0.0f;
    explosion->Trigger(5);
    EXPECT_EQ(explosion->particles().size(), 20u);
    EXPECT_EQ(explosion->count(), 5);

    m_World.Step(2, 0.1);  // released, then 0.1 s of a 0.5-s flight: t = 0.2
    const CurrencyParticle& p = particle(0);
    // The share of the way covered. The ring's inner radius of 40 keeps the divisor away from
    // zero.
    const float share = glm::length(p.Point - engine::Vector2(-300.0f, -300.0f)) /
                        glm::length(p.ExplodeDestination - engine::Vector2(-300.0f, -300.0f));
    // Out-quad at 0.2 gives 1 - 0.64 = 0.36, where linear would give 0.2.
    EXPECT_NEAR(share, 1.0f - 0.8f * 0.8f, 1e-4f) << "still out-quad, not linear";
}

TEST_F(CurrencyExplosionTest, StopDuringABounceLeavesTheTargetWhereItWas) {
    explosion->explodeInterval = 0.0f;
    explosion->Trigger(2);
    ASSERT_TRUE(m_World.StepUntil([this] { return arrivals > 0; }));
    m_World.Step(1, 0.03);
    const engine::Vector3 reached = target->transform().localScale();
    // Strictly between base and jump scale, so the bounce is under way when Stop comes.
    ASSERT_GT(reached.x, 1.0f);
    ASSERT_LT(reached.x, 1.2f);
    explosion->Stop();
    m_World.Step(20);
    EXPECT_EQ(target->transform().localScale(), reached);
    EXPECT_TRUE(completions.empty());
}

TEST_F(CurrencyExplosionTest, ATriggerWithoutRectanglesOrWithANegativeCountPlaysNothing) {
    explosion->Trigger(-1);
    EXPECT_FALSE(explosion->emit());
    explosion->target = {};
    explosion->Trigger(3);
    EXPECT_FALSE(explosion->emit());
    // The negative count and the missing target are both refused with an error.
    EXPECT_EQ(m_World.log().Count(engine::LogLevel::Error, "PonCurrencyExplosion"), 2);
    m_World.Step(5);
    EXPECT_EQ(explosion->UpdateMesh().currentVertCount(), 0);

    // The overloads set the rectangles they are given.
    explosion->Trigger(1, *source, *target);
    // The target cleared above is set again by the overload, or this burst would be refused as
    // well.
    EXPECT_TRUE(explosion->emit());
}

}  // namespace
}  // namespace kit_testing
