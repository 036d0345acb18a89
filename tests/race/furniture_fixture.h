#pragma once
// The furniture placers on a test chain: a random source that plays a script of draws, and an obstacle placer
// whose templates record where the scatter stood when it made them.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/procedural_mesh.h"
#include "engine/spline/spline_follower.h"
#include "race/obstacle_controller.h"
#include "race/obstacle_tramp_manager.h"
#include "race_fixture.h"

namespace race_test {

// Plays the scripted draws in order, then `rest` for ever.
class ScriptedDraws final : public engine::RandomSource {
public:
    explicit ScriptedDraws(std::deque<uint32_t> draws, uint32_t rest = 0) : m_Draws(std::move(draws)), m_Rest(rest) {}
    uint32_t NextUInt() override {
        if (m_Draws.empty()) return m_Rest;
        const uint32_t draw = m_Draws.front();
        m_Draws.pop_front();
        return draw;
    }

private:
    std::deque<uint32_t> m_Draws;
    uint32_t m_Rest;
};

// One obstacle the scatter made, with the placer's state at that moment.
struct Placed {
    std::string name;
    float distance;
    float localPercent;
    const TubeSceneController* piece;
};

inline constexpr engine::Color kTemplateColor{0.2f, 0.6f, 0.9f, 1.0f};

class FurnitureTest : public RaceTest {
protected:
    ~FurnitureTest() override { engine::Random::ResetSource(); }

    static void Script(std::deque<uint32_t> draws, uint32_t rest = 0) {
        engine::Random::SetSource(std::make_unique<ScriptedDraws>(std::move(draws), rest));
    }

    ObstacleTrampManager& MakePlacer(engine::Vector2 spacing) {
        engine::Object* object = engine::Object::Create("ObstacleTrampManager");
        auto* placer = object->AddComponent<ObstacleTrampManager>();
        engine::Object* probeNode = engine::Object::Create("Probe", object);
        probeNode->AddComponent<engine::SplineFollower>()->follow = false;
        placer->probe.SplineFollowerGO = probeNode;
        placer->ObstaclesDeltaDistance = spacing;
        placer->layerMask = engine::LayerMask::Layer(TubeSceneController::kTubeLayer);
        placer->LeftObstacles = {Recording("L0", *placer), Recording("L1", *placer)};
        placer->CenterObstacles = {Recording("C0", *placer), Recording("C1", *placer)};
        placer->RightObstacles = {Recording("R0", *placer), Recording("R1", *placer)};
        placer->JetstreamGO = Recording("Jetstream", *placer);
        return *placer;
    }

    // A coloured block with an obstacle controller rolled by `roll`.
    engine::Prefab Recording(std::string name, ObstacleTrampManager& placer, engine::Vector2 roll = {0.0f, 0.0f}) {
        return engine::Prefab(name, [this, name, &placer, roll] {
            placed.push_back({name, placer.currentPos, placer.probe.localPercent, placer.probe.tubeSceneController.get()});
            engine::Object* root = engine::Object::Create(name);
            root->AddComponent<ObstacleController>()->minMaxAngle = roll;
            root->AddComponent<engine::MeshFilter>(engine::ProceduralMesh::Box(engine::Vector3(1.0f)));
            auto material = std::make_shared<engine::Material>();
            material->SetColor(kTemplateColor);
            root->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
            return root;
        });
    }

    std::vector<Placed> placed;
};

}  // namespace race_test
