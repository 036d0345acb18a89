#pragma once
// One tube piece of the slide: its spline, the direction racers follow it in, its flags, where it ends, and the
// rise of a piece that was pushed down to stream in.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"

namespace Kestrune {
class SceneManager;
}

// What a piece is, as its template says: the content's piece shapes carry the same record.
struct TubeSceneFlags {
    bool ObstaclesAvailable = true;
    bool isBooster = false;
    bool isBrake = false;
    bool is360Tube = false;
    bool isCutTube = false;
    bool isFirstScene = false;
    bool isFinishScene = false;
};

class TubeSceneController : public engine::Component, public TubeSceneFlags {
public:
    // Every tube surface carries the tube tag on this layer; racers' rays look for nothing else.
    static constexpr int kTubeLayer = 8;
    // Where the first piece of every chain stands.
    static constexpr engine::Vector3 kFirstPiecePosition{0.0f, 0.0f, -5.78f};

    // Designer-set on the template.
    engine::Ref<engine::Spline> splineComputer;
    engine::Spline::Direction followDirection = engine::Spline::Direction::Forward;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool fixedMaterial = false;  // keeps the template's material in every mode
    bool useConnector = false;   // a backward piece ends at the connector rather than at its spline's start
    engine::Ref<engine::Object> connectorTransform;
    int TubeSceneIndex = -1;  // position of the template in the track's middle-piece list

    // Run-time.
    float m_Length = 0.0f;  // world length of the spline
    float targetY = 0.0f;   // height the piece rests at

    // With the callback on, hands the piece to the track, which places it and goes on.
    void Init(bool triggerCallback);
    // Puts the piece at chain position `index` behind `prevTubeSceneController` (none for position 0), and
    // measures it there.
    void SetPosition(int index, TubeSceneController* prevTubeSceneController);

    engine::Vector3 GetLastPointPos() const;
    engine::Quaternion GetLastPointRotation() const;
    // Where racers enter the piece.
    engine::Vector3 GetFirstPointPos() const;

    void PushDown(float distance);
    bool IsStable() const;
    // An object placed on the piece while it rises (an obstacle) rises with it and rests where it belongs.
    void CarryWhileRising(engine::Object& rider);
    // Furniture placed on the piece rises with it and is destroyed when the piece is retired to the pool.
    void HoldFurniture(engine::Object& furniture);
    void DestroyFurniture();

    float GetLength() const { return m_Length; }
    bool IsBooster() const { return isBooster; }
    bool IsBrake() const { return isBrake; }
    bool IsForward() const { return followDirection == engine::Spline::Direction::Forward; }

    // Share of the remaining height a rising piece climbs each frame, and the gap it snaps across.
    static constexpr float kRiseShare = 0.25f;
    static constexpr float kSnapDistance = 0.1f;

protected:
    void Awake() override;
    void Update() override;

private:
    Kestrune::SceneManager* sceneManager();
    void ApplyMaterial();
    engine::Quaternion HeadingBehind(const TubeSceneController& previous) const;
    void RiseTo(float height);

    engine::Ref<Kestrune::SceneManager> m_SceneManager;
    std::vector<engine::Ref<engine::Object>> m_Riders;
    std::vector<engine::Ref<engine::Object>> m_Furniture;
};
