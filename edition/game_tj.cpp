/*
 * Turns ad and level happenings into calls on the channel's analytics. Video events go through
 * Send, which swaps the placement name for its label, while level results reuse the name stored by
 * Level_Enter, so that call has to come first.
 */
#include "edition/game_tj.h"

#include "edition/ad_names.h"
#include "engine/platform/services.h"

void GameTJ::VideoAD_Show(const std::string& adName) { Send("onVideoShow", adName); }

void GameTJ::VideoAD_Play(const std::string& adName) { Send("onVideoPlay", adName); }

void GameTJ::VideoAD_Success(const std::string& adName) {
    // "onVideoFinish" is sent on failure too, so only "onVideoCompleted" tells a watched video
    // from an unwatched one.
    Send("onVideoCompleted", adName);
    Send("onVideoFinish", adName);
}

void GameTJ::VideoAD_Fail(const std::string& adName) { Send("onVideoFinish", adName); }

void GameTJ::Level_Enter(int id) {
    // Level_Enter(3) stores "level_3", which both result calls then report until the next start.
    s_CurrLevelName = "level_" + std::to_string(id);
    engine::Services::Channel().StartLevel(*s_CurrLevelName);
}

// Before the first Level_Enter there is no name, and the result is reported with an empty one.
void GameTJ::Level_Succ() { engine::Services::Channel().FinishLevel(s_CurrLevelName.value_or(""), ""); }

void GameTJ::Level_Fail() { engine::Services::Channel().FailLevel(s_CurrLevelName.value_or(""), ""); }

std::string GameTJ::LabelOf(const std::string& adName) {
    // The map is const, so an unknown placement is looked up without being added.
    auto it = videoAdEvents().find(adName);
    return it == videoAdEvents().end() ? std::string() : it->second;
}

void GameTJ::Send(const char* eventId, const std::string& adName) {
    engine::Services::Channel().TJCustomEvent(eventId, LabelOf(adName));
}

const std::map<std::string, std::string>& GameTJ::videoAdEvents() {
    static const std::map<std::string, std::string> labels = {
        {AdNames::Video_BuyCoin, "trwk_AD_coin"},
        {AdNames::Video_Revive, "trwk_AD_level_fail"},
        {AdNames::Video_DoubleCoin, "trwk_AD_double"},
        {AdNames::Video_UnlockSkin, "trwk_AD_skin"},
    };
    return labels;
}
