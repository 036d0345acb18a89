/*
 * Decides which A/B groups this device belongs to, works out the value of each test and writes
 * active overrides into the model data. Init runs these steps in that order, because the values
 * look up the groups joined in the first step. ConfigManager and ConfigModelManager must be
 * initialised beforehand. The results are static, and each group decision is also stored in the
 * preferences, so it holds across launches.
 */
#include "liveops/Config/abt_manager.h"

#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/platform/preferences.h"
#include "liveops/Config/cm_abt_value.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Config/config_utils.h"

namespace Pelmak::Config {

namespace Log = engine::Log;

// May be called again: results are cleared before the checks, so an early return leaves them
// empty. Clearing does not take back overrides already written to the model data.
void ABTManager::Init(bool verbose) {
    s_Verbose = verbose;
    s_UserActiveGroups.clear();
    s_UserActiveGroupIds.clear();
    s_Values.clear();
    s_UserActiveOverrides.clear();
    if (!ConfigManager::Initialised()) {
        Log::Warning(
            "[ABTManager.Init] ConfigManager was not initialised, please call ConfigManager.Init first and "
            "listen for OnInit event");
        return;
    }
    if (!ConfigModelManager::Initialised()) {
        Log::Warning(
            "[ABTManager.Init] ConfigModelManager was not initialised, please call ConfigModelManager.Init "
            "first and listen for OnInit event");
        return;
    }
    // The first missing table stops the chain, and s_Initialised is then not set by this call.
    if (InitGroups() && InitValues() && InitOverrides()) s_Initialised = true;
}

bool ABTManager::InitGroups() {
    const auto table = ConfigModelManager::GetConfigModel<Model::CMABTGroup>();
    if (!table) {
        Log::Warning("[ABTManager.InitGroups] missing ABTGroup config model data");
        return false;
    }
    for (const auto& group : table->Rows<Model::CMABTGroup>()) ProcessGroup(group);
    return true;
}

void ABTManager::ProcessGroup(const std::shared_ptr<Model::CMABTGroup>& group) {
    const std::string& id = group->Id();
    Verbose("[ABTManager.ProcessGroup] processing AB testing group " + id);
    // An inactive group returns before the preferences are read or written, so an earlier answer
    // is kept for when it becomes active again.
    if (!group->CheckActive(s_Verbose)) {
        Verbose("[ABTManager.ProcessGroup] group " + id + " is not active");
        return;
    }
    const std::string key = ConfigUtils::ReplacePlaceholders(ABTGroupPlayerPrefKey, id, {});
    bool member = false;
    // A stored answer wins over the user test and the rollout percentage, so changing either
    // affects only devices that have no answer yet.
    if (engine::Preferences::HasKey(key)) {
        member = engine::Preferences::GetInt(key) == 1;
        Verbose((member ? "[ABTManager.ProcessGroup] user was in group "
                        : "[ABTManager.ProcessGroup] user was  not in group ") +
                id);
    } else {
        // The draw comes first, so a device's draws do not depend on whether it passes the user test.
        const float r = engine::Random::Value();
        // With a rollout of 25, a draw of 0.2 gives 20 and passes, while 0.25 gives 25 and does
        // not.
        member = group->CheckUser(s_Verbose) && r * 100.0f < group->RolloutPercentage();
        // A refusal is stored too; otherwise each launch would draw again and raise the chance of
        // joining.
        engine::Preferences::SetInt(key, member ? 1 : 0);
        engine::Preferences::Save();
        Verbose((member ? "[ABTManager.ProcessGroup] user is in group "
                        : "[ABTManager.ProcessGroup] user is not in group ") +
                id);
    }
    if (!member) return;
    s_UserActiveGroups.insert_or_assign(id, group);
    s_UserActiveGroupIds.push_back(id);
}

bool ABTManager::InitValues() {
    const auto table = ConfigModelManager::GetConfigModel<Model::CMABTValue>();
    if (!table) {
        Log::Warning("[ABTManager.InitValues] missing ABTValue config model data");
        return false;
    }
    for (const auto& value : table->Rows<Model::CMABTValue>()) {
        const auto group = value->Group().get();
        // A value without a group gets no entry, so GetValue later reports it as missing.
        if (!group) {
            Log::Warning("[ABTManager.InitValues] missing group for value " + value->Id());
            continue;
        }
        const bool member = s_UserActiveGroups.contains(group->Id());
        // The group's value needs both an active value row and membership; if either fails, the
        // default is stored.
        s_Values.insert_or_assign(value->Id(), value->Active() && member ? value->GroupValue() : value->DefaultValue());
    }
    return true;
}

bool ABTManager::InitOverrides() {
    const auto table = ConfigModelManager::GetConfigModel<Model::CMABTOverride>();
    if (!table) {
        Log::Warning("[ABTManager.InitOverrides] missing ABTOverride config model data");
        return false;
    }
    for (const auto& change : table->Rows<Model::CMABTOverride>()) {
        if (!change->Active()) continue;
        if (!change->Group()) {
            Log::Warning("[ABTManager.InitOverrides] missing group for override " + change->Id());
            continue;
        }
        s_UserActiveOverrides.insert_or_assign(change->Id(), change);
        // Overrides are passed on in table order, each addressed by sheet, item and property.
        ConfigModelManager::SetConfigModelObject(change->Sheet(), change->ItemId(), change->Property(),
                                                 change->Value());
    }
    return true;
}

// An unknown id, or a call before Init has filled the values, gives a warning and an empty string,
// which looks the same as a value that is itself empty.
std::string ABTManager::GetValue(std::string_view valueId) {
    const auto found = s_Values.find(valueId);
    if (found == s_Values.end()) {
        Log::Warning("[ABTManager.GetValue] missing value " + std::string(valueId));
        return {};
    }
    return found->second;
}

void ABTManager::Verbose(const std::string& line) {
    if (s_Verbose) Log::Info(line);
}

// Stored group answers stay in the preferences, so a test that needs a fresh draw has to remove
// them separately.
void ABTManager::ResetForTests() {
    s_Initialised = false;
    s_Verbose = false;
    s_UserActiveGroups.clear();
    s_UserActiveGroupIds.clear();
    s_Values.clear();
    s_UserActiveOverrides.clear();
}

}  // namespace Pelmak::Config
