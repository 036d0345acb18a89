#pragma once
// Lays rows of coins ahead of the player when fever starts: three coins a row, one in the middle and one to
// each side, a row every CoinsDistance.y track units from 70 units ahead, with two runs of five rows left empty,
// up to the end of the track.

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "flow/base/singleton_mb.h"
#include "race/track_probe.h"

class PlayerController;

class FeverCoinsManager : public SingletonMB<FeverCoinsManager> {
public:
    // Designer-set.
    engine::Prefab CoinPrefab;  // carries a CoinController
    float CoinsAmount = 0.0f;   // rows examined, gaps included
    engine::Vector2 CoinsDistance{0.0f};  // y: track units between rows; x is not used
    float coinMaxX = 0.0f;  // sideways distance of a row's outer coins

    TrackProbe probe;  // its SplineFollowerGO is designer-set
    float currentPos = 0.0f;

    void CreateCoins() { SpawnCoins(); }
    void SpawnCoins();
    bool SetFollowOffset(float offset) { return probe.SetFollowOffset(offset); }

    static constexpr float kFirstRowAhead = 70.0f;
    static constexpr float kRowHeight = 4.0f;  // above the probe on the tube's centre line

    // Rows 6 to 10 and 16 to 20 stay empty.
    static bool IsFilledRow(int row) { return row <= 5 || (row >= 11 && row <= 15) || row >= 21; }

private:
    void SpawnRow();

    engine::Ref<PlayerController> m_PlayerController;
};
