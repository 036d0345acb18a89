/*
 * Turns the player's world height into the caret's vertical position through one ratio, measured
 * after a scene load and applied every frame. Until a measurement succeeds the ratio is 0, which
 * holds the caret at height 0.
 */
#include "screens/target_mode_height_meter.h"

#include "engine/core/find.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "flow/base/tags.h"
#include "race/char_controller.h"
#include "race/player_controller.h"

namespace Kestrune::UI::View {

void TargetModeHeightMeter::Start() {
    rectHeight = engine::RectTransform::On(object()).rect().height;
    rectHalfHeight = rectHeight / 2.0f;
    if (const engine::RectTransform* marker = caret.get()) anchoredPositionX = marker->anchoredPosition().x;
    // The handler captures this, so OnDestroy has to remove it, or a later scene load would call
    // into a destroyed meter.
    m_SceneLoaded = engine::Scenes::sceneLoaded().Add([this](engine::Scene&, engine::LoadSceneMode) {
        MeasureGameOverDepth();
    });
}

void TargetModeHeightMeter::OnDestroy() { engine::Scenes::sceneLoaded().Remove(m_SceneLoaded); }

void TargetModeHeightMeter::MeasureGameOverDepth() {
    const engine::Object* gameOver = engine::FindWithTag(Tags::kGameOver);
    if (!gameOver) return;
    // Below the start y is negative, hence the sign change: a gameOver object at y -50 and a half
    // height of 200 give a ratio of 4, so a player at y -25 puts the caret at -100.
    const float depth = -gameOver->transform().position().y;
    if (depth > 0.0f) ratio = rectHalfHeight / depth;
}

void TargetModeHeightMeter::Update() {
    engine::RectTransform* marker = caret.get();
    const PlayerController* player = PlayerController::Instance();
    const CharController* racer = player ? player->characterController.get() : nullptr;
    const engine::Rigidbody* body = racer ? racer->rb.get() : nullptr;
    // With no player, racer or body, the caret stays where it was.
    if (!marker || !body) return;
    marker->SetAnchoredPosition({anchoredPositionX, body->object().transform().position().y * ratio});
}

}  // namespace Kestrune::UI::View
