#pragma once
// A bot's place label: "第N名" over the racer with its two name labels and flag, shown only while the bot races
// near the player.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh.h"

class CharController;
class PlayerController;

class CharPositionIndicatorController : public engine::Component {
public:
    // A bot this many places or fewer from the player shows its label.
    static constexpr int kVisiblePlaces = 2;

    engine::Ref<CharController> charController;
    engine::Ref<engine::TextMesh> nickname;   // filled by the bot's controller
    engine::Ref<engine::TextMesh> nickname2;  // filled by the bot's controller
    engine::Ref<engine::MeshRenderer> flag;   // its texture is set by the bot's controller
    engine::Ref<engine::TextMesh> placeLabel;
    std::string text;  // the last place text
    engine::Ref<engine::Object> Container;

    void UpdatePosNum(int newPos);
    // The bot's name on both name labels and its flag.
    void ShowName(const std::string& name, const engine::SpritePtr& flagImage);
    void CheckTextVisibility();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<PlayerController> m_PlayerController;
};
