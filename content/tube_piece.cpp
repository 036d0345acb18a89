#include "content/tube_piece.h"

#include "content/pendulum_obstacle.h"
#include "content/tube_body.h"
#include "engine/spline/spline.h"
#include "flow/tube_scene_controller.h"

namespace content {

namespace {

void SetFlags(TubeSceneController& tube, const TubePieceShape& shape) {
    tube.followDirection = shape.backward ? engine::Spline::Direction::Backward : engine::Spline::Direction::Forward;
    tube.fixedMaterial = shape.fixedMaterial != nullptr;
    static_cast<TubeSceneFlags&>(tube) = shape.flags;
    tube.TubeSceneIndex = shape.index;
}

// A backward piece ends where its spline starts; the connector marks that mouth for the next piece.
void AddConnector(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    engine::Object* connector = engine::Object::Create("Connector", &piece);
    connector->transform().SetLocalPosition(shape.path.points().back());
    tube.useConnector = true;
    tube.connectorTransform = connector;
}

}  // namespace

engine::Object* BuildTubePiece(const TubePieceShape& shape) {
    engine::Object* piece = engine::Object::Create(shape.name);
    auto* spline = piece->AddComponent<engine::Spline>(shape.backward ? shape.path.reversed() : shape.path.points());
    // The floor of a slide stays under gravity round its bends.
    spline->SetUpMode(engine::SplineUpMode::World);
    auto* tube = piece->AddComponent<TubeSceneController>();
    tube->splineComputer = spline;
    SetFlags(*tube, shape);
    if (shape.backward) AddConnector(*piece, *tube, shape);
    AddTubeBody(*piece, *tube, shape);
    // Neighbouring pendulums swing half a beat apart.
    float phase = 0.0f;
    for (const float fraction : shape.pendulumsAt) {
        AddPendulum(*piece, *spline, fraction, phase);
        phase += 0.5f;
    }
    return piece;
}

engine::Prefab TubePiecePrefab(TubePieceShape shape) {
    std::string name = shape.name;
    return engine::Prefab(std::move(name), [shape = std::move(shape)] { return BuildTubePiece(shape); });
}

}  // namespace content
