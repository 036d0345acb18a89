#pragma once
// One node of the environment map: the environment's name and icon, its progress slider, and the marks that say
// whether it is the current one, reached, locked or still to come.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/environment_settings.h"

enum class MapElementState { SELECTED = 0, AVAILABLE = 1, LOCKED = 2, COMING_SOON = 3 };

class EnvironmentMapElement : public engine::Component {
public:
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Text> m_MapName;
    engine::Ref<engine::Image> m_MapIcon;
    engine::Ref<engine::Object> m_InactiveIndicator;
    engine::Ref<engine::Object> m_Checkmark;
    engine::Ref<engine::Object> m_CloudMask;
    engine::Ref<engine::Text> m_ComingSoonTxt;
    engine::Ref<engine::Image> m_ActiveOutline;
    MapElementState State = MapElementState::LOCKED;

    // `name` is the environment's translated name.
    void Init(const EnvironmentSettings& settings, const std::string& name);
    void Init();
    void SetMapTo(MapElementState state);
    void Slider(float value);
};
