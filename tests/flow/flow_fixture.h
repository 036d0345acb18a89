#pragma once
// A test world with a real preference store in its temporary folder and the saved state reset, as on a fresh
// installation.

#include <memory>

#include "engine/platform/preference_store.h"
#include "engine/platform/preferences.h"
#include "engine/testing/test_world.h"
#include "flow/data_manager.h"

class FlowFixture {
public:
    FlowFixture() {
        DataManager::ResetState();
        ReopenStore();
    }
    ~FlowFixture() { engine::Preferences::Use(nullptr); }

    // A new store object on the same file, as a restarted game would open it.
    void ReopenStore() {
        store = std::make_shared<engine::PreferenceStore>();
        store->Open(world.persistentFolder() / "preferences.db");
        engine::Preferences::Use(store);
    }

    engine::testing::TestWorld world;
    std::shared_ptr<engine::PreferenceStore> store;
};
