#pragma once
// The game scene's default light and fog switches, which an environment scene may turn off while it is loaded
// (a night scene brings its own light).

#include "engine/core/ref.h"
#include "flow/base/singleton_mb.h"

class EnvironmentLightManager : public SingletonMB<EnvironmentLightManager> {
public:
    engine::Ref<engine::Object> m_DefaultDirectionalLight;  // designer-set: the game scene's "Directional Light"

    void ToggleFog(bool enabled);
    void ToggleDirectionalLight(bool visible);
};

// On an environment scene object: switches the default fog and light once, before its first frame.
class EnvironmentLightToggler : public engine::Component {
public:
    bool m_UseDefaultFog = true;
    bool m_UseDefaultDirectionalLight = true;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<EnvironmentLightManager> m_LightManager;
};
