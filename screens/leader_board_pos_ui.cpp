/*
 * Fills one ranking row and ties its pulse to the component being enabled. ShowPosition records
 * whether the row is the player's, and OnEnable reads that flag to choose between the pulse and
 * the fixed base scale, so a change of flag on an enabled row waits for the next enable.
 */
#include "screens/leader_board_pos_ui.h"

#include "engine/core/object.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "flow/base/optional_object.h"
#include "screens/optional_text.h"

namespace {

constexpr float kPulseGrowth = 1.1f;

}  // namespace

void LeaderBoardPosUI::Awake() {
    const float base = object().transform().localScale().x;
    PlayerMaxMinScale = {base, kPulseGrowth * base};
}

void LeaderBoardPosUI::ShowPosition(bool isPlayer, const std::string& nick, int coins, int kills) {
    SetTextIfPresent(Nickname, nick);
    SetTextIfPresent(CoinsAmount, std::to_string(coins));
    SetTextIfPresent(KillsAmount, "x" + std::to_string(kills));
    SetActiveIfPresent(PlayerOutlineBG, isPlayer);
    isplayer = isPlayer;
    // Hidden on every fill, so SetMaxKills has to come after ShowPosition.
    SetActiveIfPresent(MaxKillsContainer, false);
}

void LeaderBoardPosUI::SetMaxKills() { SetActiveIfPresent(MaxKillsContainer, true); }

float LeaderBoardPosUI::PulseScale(float unscaledTime) const {
    const float base = PlayerMaxMinScale.x;
    // With base 1 and speed 0.3 the scale climbs to 1.1 in a third of a second and is back at 1
    // after two thirds.
    return base + engine::Mathf::PingPong(unscaledTime * PlayerAnimateSpeed, PlayerMaxMinScale.y - base);
}

void LeaderBoardPosUI::OnEnable() {
    StopCoroutine(PlayerPosAnimateC);
    if (isplayer) {
        PlayerPosAnimateC = StartCoroutine(PlayerPosAnimate());
    } else {
        // Clears the scale an interrupted pulse may have left on the row.
        SetUniformScale(PlayerMaxMinScale.x);
    }
}

void LeaderBoardPosUI::OnDisable() { StopCoroutine(PlayerPosAnimateC); }

engine::Routine LeaderBoardPosUI::PlayerPosAnimate() {
    while (true) {
        co_await engine::EndOfFrame();
        SetUniformScale(PulseScale(engine::Time::unscaledTime()));
    }
}

void LeaderBoardPosUI::SetUniformScale(float scale) { object().transform().SetLocalScale(engine::Vector3(scale)); }
