#pragma once
// A/B tests over three tables of the configuration model: groups, values chosen by membership, and overrides of
// model rows. Whether this player is in a group is drawn once per group and device, the first time the group
// runs, and kept in the preference store for good.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/Config/cm_abt_group.h"
#include "liveops/Config/cm_abt_override.h"

namespace Pelmak::Config {

class ABTManager {
public:
    static constexpr std::string_view ABTGroupPlayerPrefKey = "pelmak:abt:group:{0}";

    // Needs the configuration and the model loaded. Rebuilds groups, values and overrides; every active
    // override with a group is written into its model row, member or not.
    static void Init(bool verbose);
    // "" with a warning for an unknown id.
    static std::string GetValue(std::string_view valueId);

    static bool Initialised() { return s_Initialised; }
    static const std::map<std::string, std::shared_ptr<Model::CMABTGroup>, std::less<>>& UserActiveGroups() {
        return s_UserActiveGroups;
    }
    static const std::vector<std::string>& UserActiveGroupIds() { return s_UserActiveGroupIds; }
    static const std::map<std::string, std::string, std::less<>>& Values() { return s_Values; }
    static const std::map<std::string, std::shared_ptr<Model::CMABTOverride>, std::less<>>& UserActiveOverrides() {
        return s_UserActiveOverrides;
    }

    static void ResetForTests();

private:
    static bool InitGroups();
    static void ProcessGroup(const std::shared_ptr<Model::CMABTGroup>& group);
    static bool InitValues();
    static bool InitOverrides();
    static void Verbose(const std::string& line);

    static inline bool s_Initialised = false;
    static inline bool s_Verbose = false;
    static inline std::map<std::string, std::shared_ptr<Model::CMABTGroup>, std::less<>> s_UserActiveGroups;
    static inline std::vector<std::string> s_UserActiveGroupIds;
    static inline std::map<std::string, std::string, std::less<>> s_Values;
    static inline std::map<std::string, std::shared_ptr<Model::CMABTOverride>, std::less<>> s_UserActiveOverrides;
};

}  // namespace Pelmak::Config
