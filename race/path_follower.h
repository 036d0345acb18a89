#pragma once
// Carries one racer or booster along the whole chain of tube pieces. The engine's spline follower moves the
// object along one spline; this component binds it to the current piece, notices the end of that piece, moves
// it onto the next one with the run-over carried across, measures its speed and keeps the distance travelled
// over the whole chain, the race's progress measure. It calls its owner back after every step.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/spline/spline_follower.h"
#include "flow/scene_manager.h"
#include "flow/track_peers.h"
#include "flow/tube_scene_controller.h"

class CharController;

class PathFollower : public TrackFollower {
public:
    using FollowerUpdateCallback = std::function<void()>;
    using ReachedLastTubeEndCallback = std::function<void()>;

    // Designer-set.
    engine::Ref<CharController> charController;  // the racer that owns this follower; empty on a booster
    engine::Ref<engine::SplineFollower> splineFollower;
    float deltaPosToMove = 1.0f;  // world units between samples of the nearest-position search; above 0

    int CurrentSplineIndex = 0;           // chain position of the current tube
    float FollowerDistancePassed = 0.0f;  // world units along the whole chain
    float TotalPassedTubesLength = 0.0f;  // lengths of the chain positions counted as passed
    // Leading chain positions whose lengths are in TotalPassedTubesLength. Counting positions rather than pieces
    // keeps an endless chain that reuses a pooled piece from losing distance.
    int AlreadyPassedTubeScenes = 0;
    bool isFollowing360Tube = false;
    float currentSpeed = 0.0f;  // along the tube, world units per second

    // Per-race set-up: back to where the object started, distance 0, on chain position `index`; binds nothing.
    void InitFollower(int index);
    // Puts the follower `offset` units along the chain; false (nothing bound) when that is beyond its end.
    bool SetFollowOffsetDistance(float offset);
    void StartFollow();
    // Stays where it is.
    void StopFollow() override;
    void SetSpeed(float speed);
    void SetFollowerUpdateCallback(FollowerUpdateCallback callback) { followerUpdateCallback = std::move(callback); }
    void SetReachedLastTubeEndCallback(ReachedLastTubeEndCallback callback) {
        reachedLastTubeEndCallback = std::move(callback);
    }
    // Searches the chain for the place nearest the owning racer's body, from two tubes back; the racer hears
    // NearestPositionFound or NearestPositionNotFound before this returns.
    void FindNearest();
    // One pass of that search, accepting a place within 10 x distMultiplyer units; true when it found one.
    bool FindNearestLoop(int distMultiplyer);
    // Binds this follower where `other` is.
    void Copy(const PathFollower& other);

    bool isFollowing() const { return m_IsFollowing; }
    float currentSplineLength() const { return m_CurrentSplineLength; }
    double percent() const;

    // Filled by owners, who also replace them while the follower runs.
    FollowerUpdateCallback followerUpdateCallback;
    ReachedLastTubeEndCallback reachedLastTubeEndCallback;

    static constexpr int kSearchStepsBack = 2;
    static constexpr int kSearchPasses = 10;
    static constexpr float kSearchAcceptance = 10.0f;  // units per pass
    static constexpr int kSearchSamplesBeforeAccepting = 3;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FollowStep();
    // Moves onto the next chain position, with the place and speed of the previous measure; false when the
    // follower ran off the end of the chain.
    bool ChangeTube(float lastL, float lastSpeed);
    void CountCurrentAsPassed(const TubeSceneController& tube);
    void Bind(int index);
    void BindCountingBefore(int index);
    void SetFraction(double fraction);
    void SetForwardFraction(double fraction, const TubeSceneController& tube);
    void ResetSpeedMeasure();
    void StopAtChainEnd();
    void Update360Flag(bool is360Tube);
    const TubeSceneController& currentTube() const;
    const TubeSceneController& tube(int index) const;
    int tubeCount() const;
    Kestrune::SceneManager& sceneManager() const;
    engine::Vector3 ownerBodyPosition() const;

    float m_CurrentSplineLength = 0.0f;
    bool m_IsFollowing = false;
    engine::Vector3 startPos{0.0f};
    mutable engine::Ref<Kestrune::SceneManager> m_SceneManager;
    float prevDist = 0.0f;
    float currentL = 0.0f;
    int prevSplineIndex = 0;
    int findNearestStartSplineIndex = 0;
    double findNearestStartPercent = 0.0;
};
