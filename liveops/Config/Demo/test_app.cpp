/*
 * Logs the first loaded model, drops both model subscriptions so later loads go unnoticed, and
 * starts the A/B groups.
 */
#include "liveops/Config/Demo/test_app.h"

#include "engine/core/log.h"
#include "liveops/Config/abt_manager.h"

namespace Pelmak::ConfigDemo {

void TestApp::OnConfigModelManagerInit() {
    engine::Log::Info("[TestApp.OnConfigModelManagerInit]");
    UnsubscribeModelInit();
    UnsubscribeModelError();
    Config::ABTManager::Init(false);
}

}  // namespace Pelmak::ConfigDemo
