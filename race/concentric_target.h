#pragma once
// The target mode's target: concentric rings, each with a centre, radius, score and priority. Where a racer comes
// down on it decides the run's score; every landing scores at least 1. The rings' score labels show while the
// camera is near.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "race/target_mode_score_indicator.h"

class ConcentricTarget : public engine::Component {
public:
    struct ScoreRing {
        int Priority = 0;  // tested highest first
        engine::Vector3 LocalPosition{0.0f};
        float Radius = 0.0f;  // in the target's local units, scaled by its x scale
        int Score = 0;
        std::vector<engine::Ref<Kestrune::UI::View::TargetModeScoreIndicator>> Labels;
    };

    static constexpr int kMissScore = 1;

    // Designer-set.
    std::vector<ScoreRing> scoreRings;
    float hideDistance = 0.0f;  // horizontal distance from the camera within which the labels show

    // The score of a racer coming down on the target, and the point on the target's top where it stands.
    int CalculateScore(const engine::Object& character, engine::Vector3& hitPosition) const;

    const std::vector<ScoreRing>& OrderedScoreRings() const { return orderedScoreRings; }
    float TopPositionY() const { return topPositionY; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const ScoreRing* RingUnder(engine::Vector3 point) const;
    void ShowLabels(bool visible);

    std::vector<ScoreRing> orderedScoreRings;
    float topPositionY = 0.0f;
    bool hasCamera = false;
    engine::Ref<engine::Object> mainCameraTransform;
};
