#pragma once
// The start-up chain both demo apps run on their first frame: the remote configuration, then the configuration
// model of version 0 from a test bucket's "config_model/" folder. Each step logs under the app's name; a failure
// ends the chain. What follows a loaded model is the app's own.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Pelmak::ConfigDemo {

class ConfigStartChain : public engine::Component {
protected:
    explicit ConfigStartChain(std::string appName) : m_AppName(std::move(appName)) {}

    void Start() override;
    void OnDestroy() override;

    // The model store's OnInit; the app decides which model subscriptions to keep.
    virtual void OnConfigModelManagerInit() = 0;
    void UnsubscribeModelInit();
    void UnsubscribeModelError();
    const std::string& appName() const { return m_AppName; }

private:
    void OnConfigManagerInit();
    void OnConfigManagerError(const std::string& error);
    void OnConfigModelManagerError(const std::string& error);
    void UnsubscribeConfig();

    std::string m_AppName;
    engine::EventHandlerId m_ConfigInit = 0;
    engine::EventHandlerId m_ConfigError = 0;
    engine::EventHandlerId m_ModelInit = 0;
    engine::EventHandlerId m_ModelError = 0;
};

// The base address of the test bucket's "config_model/" folder, from the settings asset's profile; empty when the
// asset or its profile is missing (version 0 is then read from the device alone).
std::string TestBucketConfigModelUri();

}  // namespace Pelmak::ConfigDemo
