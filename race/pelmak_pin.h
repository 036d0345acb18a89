#pragma once
// A bowling pin at the end of the bowling slide. It counts itself standing before its first frame and counts
// once as knocked down when it tilts past 60 degrees, for 10 points. The pin marked for it switches to the pin
// camera at its first racer contact.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "flow/base/peer_ref.h"
#include "race/coordinator_view.h"
#include "race/race_score.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

class PelmakPin : public engine::Component {
public:
    static constexpr int kKnockDownScore = 10;
    static constexpr float kFallenUpDot = 0.5f;  // up directions further apart than 60 degrees
    static constexpr float kPinCamDepth = 50.0f;  // over the race camera
    static constexpr float kContactHapticAbove = 0.7f;  // a light haptic for three contacts in ten

    // Designer-set.
    float DownPinForce = 0.02f;
    bool DoEndCam = false;

    bool HasScored() const { return _hasScored; }
    bool HaveCollided() const { return _haveCollided; }

protected:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    CoordinatorView m_GameManager;
    PeerRef<RaceScore> m_ScoreManager;
    bool _hasScored = false;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::Camera> _pinCam;
    bool _haveCollided = false;
};
