#pragma once
// The menu's logo: the edition's own when the channel reports the edition's app name, else the default one.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class LogoInMainView : public engine::Component {
public:
    static constexpr const char* kEditionAppName = "Lirrafen";

    engine::Ref<engine::Object> logoDef;
    engine::Ref<engine::Object> logoLrfn;

protected:
    void Awake() override;
};
