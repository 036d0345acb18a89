#pragma once
// A spline follower that never moves by itself, put at a distance along the race to read the track there: the
// placers of obstacles, road signs and fever coins stand their objects where it stands. A distance maps to the
// first piece whose running length sum exceeds it, and to the fraction within that piece, mirrored on a piece
// followed backward, so the probe's forward is the spline's direction, against the race on such a piece.

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/spline/spline_follower.h"
#include "flow/scene_manager.h"
#include "flow/tube_scene_controller.h"

class TrackProbe {
public:
    engine::Ref<engine::Object> SplineFollowerGO;  // designer-set: the probe's node, carrying a spline follower
    engine::Ref<engine::SplineFollower> splineFollower;  // found on that node when first placed
    engine::Ref<TubeSceneController> tubeSceneController;  // the piece of the last placement
    float localPercent = 0.0f;  // along the race direction within that piece

    // False, and the probe unchanged, when `offset` lies at or beyond the end of the loaded track's chain.
    bool SetFollowOffset(float offset);

    engine::Vector3 position() const { return node().position(); }
    engine::Quaternion rotation() const { return node().rotation(); }
    engine::Vector3 forward() const { return node().forward(); }
    engine::Vector3 right() const { return node().right(); }
    engine::Vector3 up() const { return node().up(); }
    // +1 where the probe's forward runs with the race, -1 on a piece followed backward.
    float raceSign() const { return tubeSceneController && !tubeSceneController->IsForward() ? -1.0f : 1.0f; }

private:
    const engine::Transform& node() const { return SplineFollowerGO->transform(); }

    engine::Ref<Kestrune::SceneManager> m_SceneManager;
};
