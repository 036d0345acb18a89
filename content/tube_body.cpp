#include "content/tube_body.h"

#include <map>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/math/vector_math.h"
#include "engine/render/procedural_mesh.h"
#include "engine/spline/spline.h"
#include "flow/base/tags.h"

namespace content {

namespace {

// Cross-sections this far apart keep the low-poly look without visible corners in the bends.
constexpr float kFrameSpacing = 2.0f;
// From this far a tube of half the sides strays from the full one by about a pixel of a 960-pixel-tall view.
constexpr int kFarTubeSides = kTubeSides / 2;
constexpr float kFarTubeDistance = 200.0f;
// The exit volume spans the tube's mouth and is thin along it.
constexpr engine::Vector3 kExitSize{3.0f * kTubeRadius, 3.0f * kTubeRadius, 1.0f};

// The piece is still at the origin while its template builds, so the spline's samples are local ones.
std::vector<engine::TubeFrame> SweepFrames(const engine::Spline& spline) {
    const int frames = std::max(2, static_cast<int>(spline.length() / kFrameSpacing) + 1);
    std::vector<engine::TubeFrame> sweep;
    sweep.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const engine::SplineSample sample = spline.Evaluate(static_cast<double>(i) / (frames - 1));
        sweep.push_back({sample.position, sample.rotation});
    }
    return sweep;
}

// The surface seen from near and the coarser one seen from afar.
struct TubeMeshes {
    engine::MeshPtr near;
    engine::MeshPtr far;
};

TubeMeshes SweepTube(const engine::Spline& spline, const TubePieceShape& shape) {
    const std::vector<engine::TubeFrame> sweep = SweepFrames(spline);
    return {engine::ProceduralMesh::Tube(sweep, kTubeRadius, kTubeSides, shape.openArcDegrees, true),
            engine::ProceduralMesh::Tube(sweep, kTubeRadius, kFarTubeSides, shape.openArcDegrees, true)};
}

// Every copy of a template shares its meshes, swept the first time the template is built.
const TubeMeshes& TubeMesh(const engine::Spline& spline, const TubePieceShape& shape) {
    static std::map<std::string, TubeMeshes> meshes;
    TubeMeshes& made = meshes[shape.name];
    if (!made.near) made = SweepTube(spline, shape);
    return made;
}

void AddSurface(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    const TubeMeshes& meshes = TubeMesh(*tube.splineComputer, shape);
    const engine::MeshPtr& mesh = meshes.near;
    engine::Object* surface = engine::Object::Create("Tube", &piece);
    surface->SetTag(Tags::kTube);
    surface->SetLayer(TubeSceneController::kTubeLayer);
    surface->AddComponent<engine::MeshFilter>(mesh)->SetFarMesh(meshes.far, kFarTubeDistance);
    auto* renderer = surface->AddComponent<engine::MeshRenderer>();
    if (shape.fixedMaterial) renderer->SetSharedMaterial(shape.fixedMaterial);
    tube.meshRenderer = renderer;
    surface->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
}

// A racer that leaves this volume at the end of a cut piece has left the slide. Other pieces have none: their
// far end is the seam to the next piece, and leaving there is no jump. A launch ramp ends the chain, where the
// follower stops, so its volume stands inside the lip for the racer to leave it on its way out.
void AddExit(engine::Object& piece, const TubePieceShape& shape) {
    const std::vector<engine::Vector3>& path = shape.path.points();
    const engine::Vector3 heading = engine::Normalized(path.back() - path[path.size() - 2]);
    const float inset = shape.launchRamp ? kExitSize.z * 2.0f : 0.0f;
    engine::Object* exit = engine::Object::Create("TubeExit", &piece);
    exit->SetTag(Tags::kTubeExit);
    exit->transform().SetLocalPosition(path.back() - heading * inset);
    exit->transform().SetLocalRotation(engine::LookRotation(heading));
    auto* trigger = exit->AddComponent<engine::BoxCollider>();
    trigger->SetSize(kExitSize);
    trigger->SetIsTrigger(true);
}

}  // namespace

void AddTubeBody(engine::Object& piece, TubeSceneController& tube, const TubePieceShape& shape) {
    AddSurface(piece, tube, shape);
    if (shape.flags.isCutTube || shape.launchRamp) AddExit(piece, shape);
}

}  // namespace content
