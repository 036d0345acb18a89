/*
 * Walks the track's pieces in order, adding up their lengths until the offset falls inside one,
 * and stands the spline follower there.
 */
#include "race/track_probe.h"

#include "engine/core/assert.h"
#include "engine/core/object.h"

bool TrackProbe::SetFollowOffset(float offset) {
    if (!m_SceneManager) m_SceneManager = Kestrune::SceneManager::Instance();
    const Kestrune::SceneManager* track = m_SceneManager.get();
    if (!track) return false;
    if (!splineFollower && SplineFollowerGO) splineFollower = SplineFollowerGO->GetComponent<engine::SplineFollower>();
    KESTRUNE_ASSERT(splineFollower, "a track probe needs a node with a spline follower");
    float before = 0.0f;
    for (const engine::Ref<TubeSceneController>& piece : track->tubeSceneControllers()) {
        if (!piece) continue;
        // With pieces of 50 and 30, offset 60 lands in the second at (60 - 50) / 30 = 0.33, or
        // 0.67 along its spline if followed backward. Offset 50 is already the second piece's
        // start.
        if (offset < before + piece->m_Length) {
            tubeSceneController = piece;
            localPercent = (offset - before) / piece->m_Length;
            splineFollower->follow = false;
            splineFollower->SetSpline(piece->splineComputer.get());
            splineFollower->SetPercent(piece->IsForward() ? localPercent : 1.0f - localPercent);
            return true;
        }
        before += piece->m_Length;
    }
    return false;
}
