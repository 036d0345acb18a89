#pragma once
// F9 opens and closes the model console; with --console it also opens by itself once the main menu is up.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "liveops/Config/Console/config_model_console.h"

namespace content::tools {

class ConsoleSwitch final : public engine::Component {
public:
    engine::Ref<Pelmak::Config::ConfigModelConsole> console;
    bool openWithMenu = false;

protected:
    void Update() override;

private:
    static bool MenuIsUp();
};

}  // namespace content::tools
