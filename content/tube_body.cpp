#include "content/tube_body.h"

#include "engine/render/mesh_renderer.h"

namespace content {

namespace {

void AddSurface(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    engine::Object* surface = engine::Object::Create("Tube", &piece);
    surface->SetTag(TubeSceneController::kTubeTag);
    surface->SetLayer(TubeSceneController::kTubeLayer);
    auto* renderer = surface->AddComponent<engine::MeshRenderer>();
    if (shape.fixedMaterial) renderer->SetSharedMaterial(shape.fixedMaterial);
    tube.meshRenderer = renderer;
}

// Racers leave the piece through this volume at the end they travel to.
void AddExit(engine::Object& piece, const TubePieceShape& shape) {
    engine::Object* exit = engine::Object::Create("TubeExit", &piece);
    exit->SetTag(TubeSceneController::kTubeExitTag);
    exit->transform().SetLocalPosition(shape.path.points().back());
}

}  // namespace

void AddTubeBody(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    AddSurface(piece, tube, shape);
    AddExit(piece, shape);
}

}  // namespace content
