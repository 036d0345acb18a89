#pragma once
// The bonus-mode result: the run's score as spins of the reward wheel.

#include <string>

#include "engine/ui/text.h"
#include "flow/base/game_mode.h"
#include "screens/view.h"

namespace Kestrune::UI::View {

// The global view base, spelt in full: inside this namespace `View` names the namespace.
class BonusModeSuccessView : public ::View<BonusModeSuccessView> {
public:
    engine::Ref<engine::Text> m_SpinsText;

    void SetValues(GameMode mode, int score);
    // "1 SPIN", "3 SPINS".
    static std::string SpinsLabel(int spins);

    GameMode m_Mode = GameMode::Normal;
};

}  // namespace Kestrune::UI::View
