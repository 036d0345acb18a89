#pragma once
// The race-won view's ranking rows as the race director fills them at the finish. The coordinator implements it
// over the view; while none is loaded the finish ranks the racers and shows no rows.

#include <string>

#include "engine/ui/rect_transform.h"

class RaceResultBoard {
public:
    virtual ~RaceResultBoard() = default;
    virtual int ResultRowCount() = 0;
    virtual void ShowResultRow(int row, bool isPlayer, const std::string& nickname, int coins, int kills) = 0;
    virtual void HideResultRow(int row) = 0;
    // The row's badge for the most kills of the race.
    virtual void MarkMostKills(int row) = 0;
    // The finished panel plays at real speed whatever the time scale; its ribbon shows for a won race.
    virtual void PlayRaceFinishedPanel(bool success) = 0;
    // The row's coin icon and the rectangle that holds the row; null for a row the view does not have.
    virtual engine::RectTransform* ResultRowCoinImage(int row) = 0;
    virtual engine::RectTransform* ResultRowContainer(int row) = 0;
    // Where the reward's coins fly from when no row shows the player.
    virtual engine::RectTransform* OffBoardCoinSource() = 0;
};
