#pragma once
// The bonus-mode result: the run's score for two seconds, then one spin of the reward wheel per point (one for
// a score of 0), each spin after the first starting by itself when the last reward has landed. The spins pay
// bonus points and coins into running totals that the collect credits. The screen keeps no state variable: a
// state is the set of controls ChangeState leaves shown and usable.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/base/game_mode.h"
#include "flow/base/peer_ref.h"
#include "screens/view.h"
#include "screens/wheel_coordinator.h"
#include "screens/wheel_of_fortune.h"
#include "screens/wheel_rewards.h"
#include "uikit/pon_currency_explosion.h"

namespace Kestrune::UI::View {

// The global view base, spelt in full: inside this namespace `View` names the namespace.
class BonusModeSuccessView : public ::View<BonusModeSuccessView> {
public:
    enum class State {
        Result = 0,
        SpinReady = 1,
        Spinning = 2,
        CollectReady = 3,
        Collecting = 4,
        UpdateEnvironments = 5,
        ContinueReady = 6,
        ContinueReadyAfterEnv = 7,
    };

    // Designer-set.
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> collectButtonLabel;  // bonus points
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Button> rewardMultiplierButton;
    engine::Ref<engine::Button> continueButtonABTest;
    engine::Ref<WheelOfFortune> wheelOfFortune;
    engine::Ref<engine::Object> wheelOfFortuneContainer;
    engine::Ref<engine::Text> headerLabel;  // spins left
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> currencyExplosion;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> collectExplosion;
    engine::Ref<engine::Text> coinsAmount;
    engine::Ref<engine::Text> winPanelText;
    engine::Ref<engine::Text> winPanelSpinText;
    engine::Ref<engine::Object> winPanel;
    engine::Ref<engine::Object> playAgainContainer;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> spinAgainButton;
    engine::Ref<engine::Button> playAgainButton;
    engine::Ref<engine::Object> environmentProgressContainer;
    engine::Ref<engine::Slider> environmentSlider;
    engine::Ref<engine::Image> currentEnvIcon;
    engine::Ref<engine::Image> nextEnvIcon;

    float resultPanelDuration = 2.0f;  // seconds of game time
    int initialBonusPoints = 10;

    void Show() override;
    void SetValues(GameMode gameMode, int targetModeScore);

    void OnSpinClick();
    void OnCollectClick();
    void OnContinueClick();
    void OnPlayAgainClick();
    void OnSpinAgainClick();
    void OnRewardMultiplierClick();
    // Leaves the set of controls of `target`. Open to scene bindings: none of the screen's own transitions leads
    // into UpdateEnvironments, whose environment bar then runs and ends in ContinueReadyAfterEnv.
    void ChangeState(State target);

    // "SPIN" for one spin, "SPINS" otherwise: the word under the win panel's count.
    static std::string SpinWord(int spins);
    // "1 SPIN", "3 SPINS": the win panel's count and word together.
    static std::string SpinsLabel(int spins);
    // "{0} spin{1}": the header.
    static std::string HeaderText(int spinCount);

    int SpinCount() const { return spinCount; }
    int TotalBonusPoints() const { return totalBonusPoints; }
    int TotalCoins() const { return totalCoins; }

protected:
    void Awake() override;

private:
    void BindControls();
    void StartSpin();
    engine::Routine ResultRoutine();
    void UseOneSpin();
    void OnSpinComplete(const WheelOfFortune::WheelOfFortuneSegmentData& segment);
    void GoOnWithoutBurst();
    void OnCurrencyExplosionComplete();
    void OnCollectExplosionComplete();
    void UpdateCollectButtonLabel();
    void UpdateCoinsLabel();
    void ShowEnvironmentIcons();
    void StartEnvironmentBar();
    engine::Routine EnvironmentBarRoutine(float progress);

    int spinCount = 0;
    int totalBonusPoints = 0;
    std::string dataType;
    bool rewardMultiplierApplied = false;
    int totalCoins = 0;
    engine::RoutineHandle m_EnvironmentBarC;
    engine::RoutineHandle m_ResultC;
    int rewardWeightTotal = 0;
    std::vector<WheelRewards::Row> m_Rows;  // the table in its own order
    PeerRef<WheelCoordinator> m_Coordinator;
    PeerRef<BonusModeLauncher> m_Launcher;
};

}  // namespace Kestrune::UI::View
