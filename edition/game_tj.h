#pragma once
// The channel's analytics of rewarded videos and levels. Four placements carry a label of their own; every
// other placement reports with an empty label.

#include <map>
#include <optional>
#include <string>

class GameTJ {
public:
    static void VideoAD_Show(const std::string& adName);
    static void VideoAD_Play(const std::string& adName);
    // A watched video is completed and finished; one that was not is only finished.
    static void VideoAD_Success(const std::string& adName);
    static void VideoAD_Fail(const std::string& adName);

    static void Level_Enter(int id);
    // Both report the level of the last Level_Enter, with an empty score.
    static void Level_Succ();
    static void Level_Fail();

    // The label of a placement: "" for one without.
    static std::string LabelOf(const std::string& adName);
    // As at the start of the process.
    static void ResetForTests() { s_CurrLevelName.reset(); }

private:
    static void Send(const char* eventId, const std::string& adName);
    static const std::map<std::string, std::string>& videoAdEvents();

    // "level_" and the id of the last level start; unset before the first.
    static inline std::optional<std::string> s_CurrLevelName;
};
