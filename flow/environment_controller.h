#pragma once
// The root of an environment scene. It reports to the environment manager, which places it at its end of the
// track, and while its scene is loaded it may bring its own fog, putting back the fog it found when it goes.

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

class TubeSceneController;

class EnvironmentController : public engine::Component {
public:
    bool isStartEnvironment = false;  // the root of a start scene, else of an end scene
    bool useFogRuntime = false;
    bool fogEnabled = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;

    bool prevFogEnabled = false;
    engine::Color prevFogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float prevFogStart = 0.0f;
    float prevFogEnd = 300.0f;

    // At the piece's own origin and rotation (not its end point).
    void SetPos(const TubeSceneController& piece);
    void SetPos(engine::Vector3 position, engine::Quaternion rotation);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool m_FogApplied = false;
};
