#pragma once
// The coin of the fever rows: a spinning gold disc over a "coin" contact volume. Its root carries the furniture's
// reset tag, so the scene reset clears the coins nobody collected.

#include "engine/core/prefab.h"

namespace content {

engine::Prefab CoinPrefab();

}  // namespace content
