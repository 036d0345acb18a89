#pragma once
// Marks the coin counter that a result view's flying coins head for.

#include "engine/core/component.h"

class TopCoinContainer : public engine::Component {};
