#include "content/autoplay_start.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "flow/coordinator/game_manager.h"
#include "screens/main_menu_view.h"
#include "screens/news_ticker.h"

namespace content {

namespace {

// Taps after the frame's updates, so the tap lands at the start of the next frame.
class AutoplayRaces final : public engine::WorldSystem {
public:
    void OnAfterUpdate() override {
        const MainMenuView* menu = MainMenuView::Instance();
        const auto* ticker = Kestrune::UI::View::NewsTicker::Instance();
        if (!menu || !ticker || GameManager::GameStarted) return;
        if (!menu->IsVisible() || menu->InTransition()) return;
        engine::Input::QueuePointerDown(ticker->ScreenCentre());
        engine::Input::QueuePointerUp(ticker->ScreenCentre());
    }
};

}  // namespace

void StartAutoplayRaces() { engine::World::Current().System<AutoplayRaces>(); }

}  // namespace content
