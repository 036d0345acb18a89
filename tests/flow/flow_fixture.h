#pragma once
// A test world on a fresh installation: the saved state reset and an empty preference store in use.

#include "engine/testing/test_world.h"
#include "flow/data_manager.h"

class FlowFixture {
public:
    FlowFixture() { DataManager::ResetState(); }

    void ReopenStore() { world.ReopenPreferences(); }

    engine::testing::TestWorld world;
};
