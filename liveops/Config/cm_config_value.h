/*
 * Declares one wide record that keeps its tuning numbers as separate typed fields, not as one row
 * for each setting. The list macro states the type, member name and capitalised name of a field
 * once, and KESTRUNE_RECORD takes the whole list inside the class, so a new setting is a new line
 * in the list. The macro is undefined at the end to keep it out of the files that include this
 * one.
 */
#pragma once
// Table "ConfigValue": the tuning row "config": score values and the ad pacing override.

#include <string>

#include "liveops/Config/i_config_model.h"

namespace Pelmak::Config::Model {

// The last entry ends in a backslash, so the blank line after it closes the macro; without that
// line the class head would become part of it.
#define CM_CONFIG_VALUE_FIELDS(FIELD)                                                                \
    FIELD(std::string, id, Id)                                                                       \
    FIELD(int, rewardedVideoCoins, RewardedVideoCoins)                                               \
    FIELD(float, minRaceDefaultHardness, MinRaceDefaultHardness)                                     \
    FIELD(int, scoreDirectDive, ScoreDirectDive)                                                     \
    FIELD(int, scorePerfectLand, ScorePerfectLand)                                                   \
    FIELD(int, scoreRide, ScoreRide)                                                                 \
    FIELD(int, scoreKillCombo, ScoreKillCombo)                                                       \
    FIELD(int, scoreKill, ScoreKill)                                                                 \
    FIELD(int, scoreAirTime, ScoreAirTime)                                                           \
    FIELD(int, scoreFlip, ScoreFlip)                                                                 \
    FIELD(int, scorePosition0, ScorePosition0)                                                       \
    FIELD(int, scorePosition1, ScorePosition1)                                                       \
    FIELD(int, scorePosition2, ScorePosition2)                                                       \
    FIELD(int, scorePool, ScorePool)                                                                 \
    FIELD(bool, overrideAdDisplayConditions, OverrideAdDisplayConditions)                            \
    FIELD(int, delayInSecondsBeforeFirstInterstitialAdAd, DelayInSecondsBeforeFirstInterstitialAdAd) \
    FIELD(int, delayInSecondsBetweenInterstitialAds, DelayInSecondsBetweenInterstitialAds)           \
    FIELD(int, maxGamesBetweenInterstitialAds, MaxGamesBetweenInterstitialAds)                       \

// The record does not tie the pacing numbers to overrideAdDisplayConditions: they hold their
// values whether it is set or not.
class CMConfigValue final : public IConfigModel {
    KESTRUNE_RECORD(CMConfigValue, CM_CONFIG_VALUE_FIELDS)
};

#undef CM_CONFIG_VALUE_FIELDS

}  // namespace Pelmak::Config::Model
