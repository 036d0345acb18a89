#pragma once
// The daily wheel of fortune: one free spin every "wof_interval" minutes and one extra spin per visit for a
// video; the wheel pays coins or bonus points into the visit's totals, which the collect credits with a burst,
// or the shark start for the next race, shown on a prize panel. The screen keeps no state variable: a state is
// the set of controls ChangeState leaves shown and usable.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/base/peer_ref.h"
#include "screens/view.h"
#include "screens/wheel_coordinator.h"
#include "screens/wheel_of_fortune.h"
#include "screens/wheel_rewards.h"
#include "uikit/pon_currency_explosion.h"

namespace Kestrune::UI::View {

// The global view base, spelt in full: inside this namespace `View` names the namespace.
class WheelOfFortuneView : public ::View<WheelOfFortuneView> {
public:
    enum class State { SpinReady = 0, Spinning = 1, CollectReady = 2, Collecting = 3, ContinueReady = 4, PrizePanel = 5 };

    static constexpr const char* Shark = "shark";
    static constexpr const char* Coin = "coin";
    static constexpr const char* Bonus = "bonus";

    // Designer-set.
    engine::Ref<WheelOfFortune> wheelOfFortune;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Object> wheelOfFortuneContainer;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> currencyExplosion;  // a slice's reward into the collect button
    engine::Ref<engine::Button> collectButton;
    engine::Ref<engine::Text> collectButtonLabel;
    engine::Ref<engine::Button> spinAgainButton;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> collectExplosion;  // the collected totals
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> coinsAmount;
    engine::Ref<engine::Object> prizePanelContainer;
    engine::Ref<engine::Button> prizeContinueButton;
    int minTurnCount = 10;

    void Show() override;
    void SetValues();
    // The model has wheel rows to build a wheel from.
    static bool HasRewards();

    void OnSpinButtonClick();
    void OnCollectClick();
    void OnSpinAgainClick();
    void OnPrizeCollectClick();
    void OnContinueClick();

    int TotalCoins() const { return totalCoins; }
    int TotalBonusPoints() const { return totalBonusPoints; }

protected:
    void Awake() override;

private:
    void BindControls();
    void ChangeState(State target);
    void StartSpin();
    void OnSpinComplete(WheelOfFortune& source, const WheelOfFortune::WheelOfFortuneSegmentData& segment);
    // A stop that pays nothing to fly goes on at the next frame, as at the end of a burst.
    void GoOnWithoutBurst();
    void OnCurrencyExplosionComplete();
    void OnCollectExplosionComplete();
    void UpdateCollectButtonLabel();
    void CreditVisit();
    void ShowSpinAgain(bool usable);

    int totalBonusPoints = 0;
    std::string dataType;
    int totalCoins = 0;
    int rewardWeightTotal = 0;
    bool hasWatchedExtraSpinRV = false;
    std::vector<WheelRewards::Row> cmWheelRewards;
    PeerRef<WheelCoordinator> m_Coordinator;
};

}  // namespace Kestrune::UI::View
