#pragma once
// The player's racer as a bowling ball in bowling mode: it spins with the racer's speed, catches the racers it
// rolls into on the slide, sticking their figures to its surface, and grows at every third catch. Disabling it
// (the bowling set-up undone) puts it back as it was made and lets its catches go.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "race/coordinator_view.h"

namespace engine {
class SphereCollider;
class SplineFollower;
}  // namespace engine

class CharController;

class BowlingBall : public engine::Component {
public:
    static constexpr int kCatchesPerGrowth = 3;
    static constexpr float kGrowthShare = 0.3f;     // of the ball's y scale, added on every axis
    static constexpr float kGrowthSeconds = 1.0f;
    static constexpr float kCaughtShrink = 0.9f;    // caught racers shrink at every growth
    static constexpr float kRiseShare = 0.985f;     // of the collider's growth in height, the ball moves up
    static constexpr engine::Vector3 kCameraStepPerGrowth{0.0f, 1.4f, -2.0f};
    static constexpr float kFlyingSpin = 200.0f;    // degrees per second

    // Designer-set.
    engine::Ref<CharController> charController;  // the owner, looked up among the parents when missing
    engine::Ref<engine::SplineFollower> splineFollower;
    float SpeedMultiplier = 0.0f;  // spin degrees per unit of follow speed

    const std::vector<engine::Ref<engine::Object>>& StuckChars() const { return _stuckChars; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float SpinSpeed() const;
    void Catch(engine::Collider& other);
    void Grow();
    void GrowthStep(float heightBefore);
    void ResetBall();

    CoordinatorView m_GameManager;
    float _myRotSpeed = 0.0f;
    std::vector<engine::Ref<engine::Object>> _stuckChars;
    engine::Ref<engine::SphereCollider> _collider;
    engine::Ref<engine::SphereCollider> _parentColl;
    engine::Vector3 _startScale{1.0f};
    engine::Vector3 _startCamPos{0.0f};
    float _pcSize = 0.0f;
    engine::Vector3 _pcLocation{0.0f};
    engine::Vector3 _startPos{0.0f};
    engine::Tween m_Growth;
};
