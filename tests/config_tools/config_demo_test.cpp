/*
 * Starts the demo scene on packaged data and checks its entities: how model rows become entities,
 * how links push and pull them, how they move, and what a reload keeps. A case begins with
 * StartDemo, which writes the packaged files, builds the scene and steps the world until the model
 * is in; m_App is null until then, so At and EntityIds must come after it. The cases then place
 * entities by hand and run a single step of forces or motion, which keeps the expected numbers
 * easy to work out.
 */
#include "liveops/Config/Demo/config_demo_app.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/tools/config_demo_scenes.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops_fixture.h"

namespace liveops_testing {
namespace {

using Pelmak::Config::ConfigModelManager;
using Pelmak::ConfigDemo::ConfigDemoApp;
using Pelmak::ConfigDemo::Entity;
using ::testing::UnorderedElementsAre;

// Nothing is expected to listen on port 1 of the local host, so remote requests fail quickly and
// the start-up chain falls back to the packaged files.
constexpr const char* kDown = "http://127.0.0.1:1/{0}/config/config_{1}.dat";

std::string EntityModel(const std::string& rows) {
    return R"([{"name": "Entity", "structure": {}, "items": [)" + rows + "]}]";
}

// The demo scene with its whole start-up chain: no remote answers, so the packaged configuration and model serve.
class ConfigDemoTest : public LiveopsTest {
protected:
    // The files have to be on disk before the scene starts to load them. The wait ends once
    // firstConfigModelManagerInit turns false, which marks the first model as handled.
    void StartDemo(const std::string& rows) {
        WritePackaged("Resources/ConfigAdminModel.json", AdminModelJson(kDown, kDown));
        WritePackaged("Config/config_1.json", R"({"structure": {}, "items": {}})");
        WritePackaged("ConfigModel/config_model_0.json", EntityModel(rows));
        content::tools::BuildConfigDemoAppScene();
        m_World.Step();
        m_App = engine::FindObjectOfType<ConfigDemoApp>();
        ASSERT_NE(m_App, nullptr);
        ASSERT_TRUE(StepUntil([this] { return !m_App->firstConfigModelManagerInit; }, 20.0));
    }
    // Overwrites both place and velocity, so whatever the start-up gave the entity has no effect
    // on the expected numbers. An id without a map entry makes at() throw.
    Entity& At(const std::string& id, engine::Vector2 position, engine::Vector2 velocity = engine::Vector2(0.0f)) {
        Entity& entity = *m_App->entityMap.at(id);
        entity.transform().SetPosition({position.x, position.y, 0.0f});
        entity.Velocity = velocity;
        return entity;
    }
    std::vector<std::string> EntityIds() {
        std::vector<std::string> ids;
        for (const auto& [id, entity] : m_App->entityMap) {
            // An id whose pointer is empty does not count as an entity.
            if (entity) ids.push_back(id);
        }
        return ids;
    }

    engine::LogCapture m_Log;
    ConfigDemoApp* m_App = nullptr;
};

TEST_F(ConfigDemoTest, TheChainBuildsAnEntityPerRowInsideTheView) {
    StartDemo(R"({"id": "a", "name": "A", "color": [1, 0, 0], "maxSpeed": 1},
                 {"id": "b", "name": "B", "color": [0, 1], "maxSpeed": 1})");
    EXPECT_TRUE(m_Log.Contains("[ConfigDemoApp.OnConfigManagerInit]"));
    EXPECT_TRUE(m_Log.Contains("[ConfigDemoApp.OnConfigModelManagerInit]"));
    // The A/B groups start after both loads, never before.
    EXPECT_FALSE(m_Log.Contains("[ABTManager.Init]"));
    EXPECT_THAT(EntityIds(), UnorderedElementsAre("a", "b"));
    const Entity& a = *m_App->entityMap.at("a");
    EXPECT_EQ(a.object().name(), "a");
    // The demo camera's view, 5 units high each way, at the window's aspect.
    EXPECT_FLOAT_EQ(a.heightDiv2, 5.0f);
    EXPECT_GT(a.widthDiv2, 0.0f);
    EXPECT_LE(std::abs(a.transform().position().x), a.widthDiv2);
    EXPECT_LE(std::abs(a.transform().position().y), a.heightDiv2);
    // The row's [0, 1] fills red and green; the blue and alpha it leaves out come out as 1.
    EXPECT_EQ(Entity::RecordColor(*m_App->entityMap.at("b")->CMEntity), engine::Color(0.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(ConfigDemoTest, LinksPullAndPushOthersButNeverTheEntityItself) {
    // "gone" names no row and e lists itself both ways. maxSpeed 9 is far above the 0.1 that one
    // step adds, so no speed limit blurs the result.
    StartDemo(R"({"id": "e", "attract": ["e", "pulled", "gone"], "repeal": ["e", "pushed", "twin"], "maxSpeed": 9},
                 {"id": "pulled", "maxSpeed": 9}, {"id": "pushed", "maxSpeed": 9}, {"id": "twin", "maxSpeed": 9})");
    struct Case {
        std::string id;
        engine::Vector2 position;
        engine::Vector2 velocity;  // after one step of forces
    };
    Entity& e = At("e", {0.0f, 0.0f});
    // A force is 0.1 along the direction, whatever the distance. The first entity is 5 away with
    // direction (-0.6, -0.8) towards e, which gives (-0.06, -0.08); the second is 2 away and still
    // gets 0.1.
    const std::vector<Case> cases = {
        {"pulled", {3.0f, 4.0f}, {-0.06f, -0.08f}},  // towards e
        {"pushed", {0.0f, -2.0f}, {0.0f, -0.1f}},    // away from e
        {"twin", {0.0f, 0.0f}, {0.0f, 0.0f}},        // on e's spot: no direction, no force
    };
    for (const Case& c : cases) At(c.id, c.position);
    // Called directly, so the forces act once and nothing moves in between.
    m_App->ApplyForces();
    EXPECT_EQ(e.Velocity, engine::Vector2(0.0f)) << "self links and a row without an entity exert nothing";
    for (const Case& c : cases) {
        const engine::Vector2 v = m_App->entityMap.at(c.id)->Velocity;
        EXPECT_NEAR(v.x, c.velocity.x, 1e-5f) << c.id;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-5f) << c.id;
    }
}

TEST_F(ConfigDemoTest, MotionIsClampedToTheRecordsSpeedAndTurnsBackPastTheEdges) {
    StartDemo(R"({"id": "a", "maxSpeed": 2}, {"id": "b", "maxSpeed": 10})");
    // (6, 8) has length 10 and is cut to 2, which leaves (1.2, 1.6); a quarter of a second then
    // moves x by 0.3.
    Entity& a = At("a", {0.0f, 0.0f}, {6.0f, 8.0f});
    const float w = a.widthDiv2;
    // b starts past the right edge but still above the bottom one at -5. The step takes y to
    // -5.15, and both speeds then shrink by 0.1, so the edges are checked against the place after
    // the move.
    Entity& b = At("b", {w + 0.5f, -4.9f}, {1.0f, -1.0f});
    m_World.Step(1, 0.25);
    EXPECT_NEAR(glm::length(a.Velocity), 2.0f, 1e-4f);
    EXPECT_NEAR(a.transform().position().x, 0.25f * 1.2f, 1e-3f);
    // Past the right and the bottom edge: it carries on this frame and turns from the next.
    EXPECT_NEAR(b.transform().position().x, w + 0.75f, 1e-3f);
    EXPECT_NEAR(b.Velocity.x, 0.9f, 1e-5f);
    EXPECT_NEAR(b.Velocity.y, -0.9f, 1e-5f);
}

TEST_F(ConfigDemoTest, AReloadKeepsTheEntitiesOfKeptIdsAndTheirPlaces) {
    // maxSpeed 0 holds the entities still, so a changed place could not come from their own
    // motion.
    StartDemo(R"({"id": "kept", "name": "Old", "maxSpeed": 0}, {"id": "vanishing", "maxSpeed": 0})");
    Entity& kept = At("kept", {1.0f, 2.0f});
    ASSERT_TRUE(ConfigModelManager::ProcessConfigModel(
        EntityModel(R"({"id": "kept", "name": "New", "maxSpeed": 0}, {"id": "new", "maxSpeed": 0})")));
    m_World.Step();
    EXPECT_THAT(EntityIds(), UnorderedElementsAre("kept", "new"));
    // Compares addresses: the entity must be the same object, not a new one under the old id. The
    // checks through the reference below rely on it.
    EXPECT_EQ(m_App->entityMap.at("kept").get(), &kept);
    EXPECT_EQ(kept.transform().position(), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(kept.CMEntity->Name(), "New");
    EXPECT_EQ(kept.nameLabel->text, "New");
    EXPECT_EQ(engine::FindObjectsOfType<Entity>().size(), 2u) << "the vanished row's entity is gone";
}

}  // namespace
}  // namespace liveops_testing
