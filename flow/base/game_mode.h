/*
 * Numbers the modes of play explicitly, so reordering them changes no value.
 */
#pragma once

enum class GameMode { Normal = 0, TargetMode = 1, Endless = 2, BowlingMode = 3 };
