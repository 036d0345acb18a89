#include "race/path_follower.h"

#include <algorithm>
#include <cassert>

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/math/vector_math.h"
#include "engine/time/time.h"
#include "race/char_controller.h"
#include "race/char_rigid_controller.h"

void PathFollower::InitFollower(int index) {
    AlreadyPassedTubeScenes = 0;
    TotalPassedTubesLength = 0.0f;
    transform().SetPosition(startPos);
    FollowerDistancePassed = 0.0f;
    sceneManager().AddFollower(*this);
    CurrentSplineIndex = index;
}

bool PathFollower::SetFollowOffsetDistance(float offset) {
    float sum = 0.0f;
    int index = 0;
    const int count = tubeCount();
    while (index < count && offset >= sum + tube(index).m_Length) {
        sum += tube(index).m_Length;
        ++index;
    }
    AlreadyPassedTubeScenes = index;
    TotalPassedTubesLength = sum;
    if (index == count) return false;

    CurrentSplineIndex = index;
    Bind(index);
    SetForwardFraction((offset - sum) / m_CurrentSplineLength, currentTube());
    ResetSpeedMeasure();
    return true;
}

void PathFollower::StartFollow() {
    const TubeSceneController& current = currentTube();
    m_CurrentSplineLength = current.m_Length;
    splineFollower->SetSpline(current.splineComputer.get());
    splineFollower->follow = true;
    Update360Flag(current.is360Tube);
    ResetSpeedMeasure();
    m_IsFollowing = true;
    FollowStep();
}

void PathFollower::StopFollow() {
    splineFollower->follow = false;
    m_IsFollowing = false;
}

void PathFollower::SetSpeed(float speed) { splineFollower->followSpeed = speed; }

double PathFollower::percent() const { return splineFollower->GetPercent(); }

void PathFollower::Copy(const PathFollower& other) {
    splineFollower->SetSpline(other.splineFollower->spline().get());
    splineFollower->direction = other.splineFollower->direction;
    m_CurrentSplineLength = other.m_CurrentSplineLength;
    SetFraction(other.percent());
    Update360Flag(other.isFollowing360Tube);
    ResetSpeedMeasure();
}

void PathFollower::Awake() {
    if (!splineFollower) splineFollower = GetComponent<engine::SplineFollower>();
    assert(splineFollower && "a path follower drives a spline follower on its own object");
    splineFollower->follow = false;
}

void PathFollower::Start() { startPos = transform().position(); }

void PathFollower::Update() {
    if (m_IsFollowing) FollowStep();
}

// The speed is measured against the physics step length, the same length the run-over at a seam is carried
// with, so the speed times that length is the last frame's advance, whatever the frame length.
void PathFollower::FollowStep() {
    const double p = percent();
    const float lastL = prevDist;
    const float lastSpeed = currentSpeed;
    currentL = m_CurrentSplineLength * static_cast<float>(p);
    if (CurrentSplineIndex == prevSplineIndex) {
        currentSpeed = std::abs(currentL - prevDist) / engine::Time::fixedDeltaTime();
    }
    prevDist = currentL;

    const TubeSceneController& tube = currentTube();
    const bool endReached = tube.IsForward() ? engine::Mathf::Approximately(static_cast<float>(p), 1.0f)
                                             : engine::Mathf::Approximately(static_cast<float>(p), 0.0f);
    if (endReached) {
        if (!ChangeTube(lastL, lastSpeed)) return;
    } else {
        const double run = tube.IsForward() ? p : 1.0 - p;
        FollowerDistancePassed = TotalPassedTubesLength + tube.m_Length * static_cast<float>(run);
    }

    assert(followerUpdateCallback && "a follower runs only with its owner's step callback installed");
    followerUpdateCallback();
    prevSplineIndex = CurrentSplineIndex;
}

// The run-over is what the last full step would have carried past the end: the spline follower stops at the end
// of its spline and swallows the rest of the step.
bool PathFollower::ChangeTube(float lastL, float lastSpeed) {
    const TubeSceneController& left = currentTube();
    const float leftLength = static_cast<float>(left.splineComputer->CalculateLength());
    CountCurrentAsPassed(left);
    ++CurrentSplineIndex;
    if (CurrentSplineIndex == tubeCount()) {
        StopAtChainEnd();
        return false;
    }

    Bind(CurrentSplineIndex);
    const TubeSceneController& entered = currentTube();
    const float leftToEnd = left.IsForward() ? leftLength - lastL : lastL;
    const double runOver = (lastSpeed * engine::Time::fixedDeltaTime() - leftToEnd) /
                           entered.splineComputer->CalculateLength();
    SetForwardFraction(runOver, entered);

    if (left.isCutTube && charController) {
        charController->JumpFromCutTube();
        StopFollow();
    }
    return true;
}

// A position is counted once however often the follower crosses its end.
void PathFollower::CountCurrentAsPassed(const TubeSceneController& tube) {
    if (CurrentSplineIndex < AlreadyPassedTubeScenes) return;
    TotalPassedTubesLength += tube.m_Length;
    AlreadyPassedTubeScenes = CurrentSplineIndex + 1;
}

void PathFollower::StopAtChainEnd() {
    CurrentSplineIndex = tubeCount() - 1;
    StopFollow();
    if (reachedLastTubeEndCallback) reachedLastTubeEndCallback();
}

void PathFollower::Bind(int index) {
    const TubeSceneController& bound = tube(index);
    splineFollower->SetSpline(bound.splineComputer.get());
    splineFollower->direction = bound.followDirection;
    m_CurrentSplineLength = bound.m_Length;
    Update360Flag(bound.is360Tube);
}

// Binding at a position where the racer did not arrive by following (the landing search restarts two tubes
// back) recounts the passed positions, so the distance stays the distance to where the follower is.
void PathFollower::BindCountingBefore(int index) {
    float sum = 0.0f;
    for (int j = 0; j < index; ++j) sum += tube(j).m_Length;
    TotalPassedTubesLength = sum;
    AlreadyPassedTubeScenes = index;
    CurrentSplineIndex = index;
    Bind(index);
}

void PathFollower::SetFraction(double fraction) { splineFollower->SetPercent(fraction); }

void PathFollower::SetForwardFraction(double fraction, const TubeSceneController& tube) {
    SetFraction(tube.IsForward() ? fraction : 1.0 - fraction);
}

// Without this the first measure after a binding compares against a place on another tube (or the last
// race's), and the racer starts with a speed spike.
void PathFollower::ResetSpeedMeasure() {
    prevDist = m_CurrentSplineLength * static_cast<float>(percent());
    prevSplineIndex = CurrentSplineIndex;
}

void PathFollower::Update360Flag(bool is360Tube) {
    isFollowing360Tube = is360Tube;
    if (charController) charController->checkFollowing360Tube();
}

const TubeSceneController& PathFollower::currentTube() const { return tube(CurrentSplineIndex); }

const TubeSceneController& PathFollower::tube(int index) const {
    const auto& chain = sceneManager().tubeSceneControllers();
    assert(index >= 0 && index < static_cast<int>(chain.size()) && "a follower rides only positions of the chain");
    const TubeSceneController* piece = chain[static_cast<std::size_t>(index)].get();
    assert(piece && "the chain holds only live pieces");
    return *piece;
}

int PathFollower::tubeCount() const { return static_cast<int>(sceneManager().tubeSceneControllers().size()); }

Kestrune::SceneManager& PathFollower::sceneManager() const {
    if (!m_SceneManager) m_SceneManager = Kestrune::SceneManager::Instance();
    assert(m_SceneManager && "a follower rides only while a track is loaded");
    return *m_SceneManager;
}

engine::Vector3 PathFollower::ownerBodyPosition() const {
    return charController->charRigidController->transform().position();
}

void PathFollower::FindNearest() {
    findNearestStartSplineIndex = std::max(CurrentSplineIndex - kSearchStepsBack, 0);
    BindCountingBefore(findNearestStartSplineIndex);
    SetForwardFraction(0.0, currentTube());
    findNearestStartPercent = percent();
    for (int pass = 1; pass <= kSearchPasses; ++pass) {
        if (FindNearestLoop(pass)) {
            ResetSpeedMeasure();
            charController->NearestPositionFound();
            return;
        }
    }
    charController->NearestPositionNotFound();
}

bool PathFollower::FindNearestLoop(int distMultiplyer) {
    // Every pass restarts where the search began, with the passed positions counted as they were there.
    BindCountingBefore(findNearestStartSplineIndex);
    SetFraction(findNearestStartPercent);
    const engine::Vector3 body = ownerBodyPosition();
    const int lastIndex = tubeCount() - 1;
    const TubeSceneController* piece = &currentTube();
    double step = deltaPosToMove / piece->splineComputer->CalculateLength();
    double p = findNearestStartPercent;
    float d0 = 0.0f;
    for (int i = 0;; ++i) {
        p += piece->IsForward() ? step : -step;
        float d = d0;
        if (p < 0.0 || p > 1.0) {
            if (CurrentSplineIndex == lastIndex) return false;
            // A landing search moves over seams without the cut-tube launch a following racer gets there.
            CountCurrentAsPassed(*piece);
            Bind(++CurrentSplineIndex);
            piece = &currentTube();
            step = deltaPosToMove / piece->splineComputer->CalculateLength();
            p = piece->IsForward() ? 0.0 : 1.0;
        } else {
            d = engine::Distance(piece->splineComputer->EvaluatePosition(p), body);
            if (i >= kSearchSamplesBeforeAccepting && d > d0 && d < kSearchAcceptance * distMultiplyer) {
                SetFraction(p);
                return true;
            }
        }
        d0 = d;
    }
}
