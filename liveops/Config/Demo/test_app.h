#pragma once
// The demo that runs the configuration's whole start-up chain (configuration, model, A/B groups) and only logs.

#include "liveops/Config/Demo/config_start_chain.h"

namespace Pelmak::ConfigDemo {

class TestApp final : public ConfigStartChain {
public:
    TestApp() : ConfigStartChain("TestApp") {}

protected:
    void OnConfigModelManagerInit() override;
};

}  // namespace Pelmak::ConfigDemo
