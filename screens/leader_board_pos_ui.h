#pragma once
// One ranking row of the race-won view. The player's row breathes between its base scale and 1.1 times it, on
// real time so a slowed game does not slow it.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class LeaderBoardPosUI : public engine::Component {
public:
    engine::Ref<engine::Text> Nickname;
    engine::Ref<engine::Text> CoinsAmount;
    engine::Ref<engine::Text> KillsAmount;
    engine::Ref<engine::Object> PlayerOutlineBG;
    engine::Ref<engine::Object> MaxKillsContainer;
    engine::Ref<engine::RectTransform> coinImage;
    bool isplayer = false;
    engine::Vector2 PlayerMaxMinScale{1.0f, 1.1f};  // x: base scale, y: 1.1 times it
    float PlayerAnimateSpeed = 0.3f;

    void ShowPosition(bool isPlayer, const std::string& nick, int coins, int kills);
    void SetMaxKills();
    engine::RectTransform* CoinTransform() const { return coinImage.get(); }

    // The pulse's scale at a moment of real time.
    float PulseScale(float unscaledTime) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PlayerPosAnimate();
    void SetUniformScale(float scale);

    engine::RoutineHandle PlayerPosAnimateC;
};
