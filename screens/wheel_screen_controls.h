#pragma once
// What the two wheel screens, the daily wheel and the bonus-mode result, do alike with their designer-set parts:
// a button shown or hidden and usable or not, a click bound once the view wakes, and the wheel's stop and a coin
// burst's end routed to the screen. A part the layout leaves out is skipped.

#include <functional>
#include <utility>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "screens/wheel_of_fortune.h"
#include "uikit/pon_currency_explosion.h"

namespace Kestrune::UI::View::wheel_screen {

inline void Present(const engine::Ref<engine::Button>& button, bool shown, bool usable) {
    engine::Button* control = button.get();
    if (!control) return;
    control->object().SetActive(shown);
    control->SetInteractable(usable);
}

inline void Bind(const engine::Ref<engine::Button>& button, std::function<void()> click) {
    if (engine::Button* control = button.get()) control->onClick.Add(std::move(click));
}

inline void OnWheelStop(const engine::Ref<WheelOfFortune>& wheel,
                        std::function<WheelOfFortune::SpinCompleteEventHandler> stopped) {
    if (WheelOfFortune* shown = wheel.get()) shown->SpinComplete.Add(std::move(stopped));
}

inline void OnBurstEnd(const engine::Ref<Pelmak::UI::PonCurrencyExplosion>& burst, std::function<void()> ended) {
    if (Pelmak::UI::PonCurrencyExplosion* shown = burst.get()) {
        shown->ExplosionComplete.Add([ended = std::move(ended)](Pelmak::UI::PonCurrencyExplosion&) { ended(); });
    }
}

}  // namespace Kestrune::UI::View::wheel_screen
