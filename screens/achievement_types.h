/*
 * Tells achievements apart by explicit numbers, so reordering the entries changes no value.
 */
#pragma once

enum class AchievementTypes {
    Free = 0,
    DoXKills = 1,
    JumpXTimes = 2,
    FinishFirstXTimes = 3,
    PlayXGames = 4,
    ReviveXTimes = 5,
    Play2Consecutive = 6,
    Play3Consecutive = 7,
    Play7Consecutive = 8,
    WatchXRewarded = 9
};
