#pragma once
// The end-of-level chest, shown in 3D over the race-won view: the claim opens it and pays the remote property
// "chest_reward_amount" in coins, once per showing; then the view's ending buttons and the environment-unlocked
// popup follow and the chest goes.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/time/routine.h"
#include "screens/pelmak_chest_controller.h"

namespace PelmakChest {

using ChestManagerEventHandler = void();

class ChestManager : public engine::Component {
public:
    static constexpr const char* kRewardProperty = "chest_reward_amount";

    engine::Ref<PelmakChestController> Controller;
    engine::Ref<engine::Object> BgCanvas;     // the chest's backdrop
    engine::Ref<engine::Object> ChestCamera;  // renders the chest
    engine::Ref<engine::Object> ClaimButton;

    static inline engine::Ref<ChestManager> Instance;
    engine::Event<ChestManagerEventHandler> AllChestManagerStuffFinished;  // raised by none of its own steps

    // The chest appears; its claim button follows after 1 s of game time.
    void ShowChest();
    // Opens the chest and pays it; a claim after the showing's first is ignored.
    void ClaimChest();

protected:
    void Awake() override { Instance = this; }

private:
    engine::Routine ShowChestCoroutine();
    engine::Routine ClaimChestCoroutine();
    void PayReward();
    void HideChestMenu();

    engine::RoutineHandle m_ShowChestC;
    engine::RoutineHandle m_ClaimChestC;
    bool m_Claimed = false;  // this showing's chest was claimed
};

}  // namespace PelmakChest
