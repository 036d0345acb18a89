#include "race/player_nickname_board.h"

#include "flow/data_manager.h"

// The coordinator may outlive the board (its start scene unloads with the environment), so the callback holds
// the board weakly.
void PlayerNicknameBoard::Start() {
    GameStartCallBack();
    RaceStartHook* coordinator = m_GameManager.get();
    if (!coordinator) return;
    coordinator->SetGameStartCallBack([board = engine::Ref<PlayerNicknameBoard>(this)] {
        if (board) board->GameStartCallBack();
    });
}

void PlayerNicknameBoard::GameStartCallBack() {
    if (!text) return;
    text->richText = false;
    text->text = DataManager::GetNickName();
}
