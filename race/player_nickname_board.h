#pragma once
// The board by the start that shows the player's nickname, refreshed at every race start so a name edited in
// the menu shows in the race. The name is shown as typed: markup in it is never applied.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text_mesh.h"
#include "flow/base/peer_ref.h"
#include "race/race_start_hook.h"

class PlayerNicknameBoard : public engine::Component {
public:
    engine::Ref<engine::TextMesh> text;

    void GameStartCallBack();

protected:
    void Start() override;

private:
    PeerRef<RaceStartHook> m_GameManager;
};
