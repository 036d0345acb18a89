/*
 * Runs the start-up as a chain of events: Start subscribes to the configuration store and starts
 * it, and its OnInit subscribes to the model store and starts that in turn. The model store's
 * OnInit then goes to the derived app. The four handler ids record what is still subscribed, with
 * 0 for nothing, and OnDestroy releases whatever is left.
 */
#include "liveops/Config/Demo/config_start_chain.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "liveops/Config/AWS/s3_address.h"
#include "liveops/Config/config_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "liveops/Config/config_utils.h"

namespace Pelmak::ConfigDemo {

using Config::ConfigManager;
using Config::ConfigModelManager;

namespace {

// A fresh install stores no model version, so asking for 0 reads the cached or packaged copy first.
constexpr int kDemoModelVersion = 0;

}  // namespace

std::string TestBucketConfigModelUri() {
    const auto settings = Config::ConfigUtils::LoadRuntimeConfigModel();
    const Config::ConfigProfile* profile = settings ? settings->Profile() : nullptr;
    if (!profile) return {};
    const Config::AWS::S3Address address(profile->S3BucketRegionEndPoint, profile->S3Endpoint);
    return address.ObjectUrl(profile->S3Bucket, "config_model/");
}

void ConfigStartChain::Start() {
    // Both handlers are added before Init, so an event raised during the call itself is not
    // missed.
    m_ConfigInit = ConfigManager::OnInit.Add([this] { OnConfigManagerInit(); });
    m_ConfigError = ConfigManager::OnError.Add([this](const std::string& error) { OnConfigManagerError(error); });
    ConfigManager::Init();
}

void ConfigStartChain::OnDestroy() {
    UnsubscribeConfig();
    UnsubscribeModelInit();
    UnsubscribeModelError();
}

void ConfigStartChain::OnConfigManagerInit() {
    engine::Log::Info(fmt::format("[{}.OnConfigManagerInit]", m_AppName));
    // Dropped before the model step, so a further OnInit of the configuration store cannot
    // subscribe to the model store a second time.
    UnsubscribeConfig();
    m_ModelInit = ConfigModelManager::OnInit.Add([this] { OnConfigModelManagerInit(); });
    m_ModelError =
        ConfigModelManager::OnError.Add([this](const std::string& error) { OnConfigModelManagerError(error); });
    ConfigModelManager::Init(TestBucketConfigModelUri(), kDemoModelVersion);
}

void ConfigStartChain::OnConfigManagerError(const std::string& error) {
    engine::Log::Error(fmt::format("[{}.OnConfigManagerError] {}", m_AppName, error));
    UnsubscribeConfig();
}

void ConfigStartChain::OnConfigModelManagerError(const std::string& error) {
    engine::Log::Error(fmt::format("[{}.OnConfigModelManagerError] {}", m_AppName, error));
    // After a failure the app no longer hears of models loaded later.
    UnsubscribeModelInit();
    UnsubscribeModelError();
}

void ConfigStartChain::UnsubscribeConfig() {
    // The exchange leaves 0 behind, so a repeated call, such as the one from OnDestroy, does not
    // pass an old id again.
    ConfigManager::OnInit.Remove(std::exchange(m_ConfigInit, 0));
    ConfigManager::OnError.Remove(std::exchange(m_ConfigError, 0));
}

void ConfigStartChain::UnsubscribeModelInit() { ConfigModelManager::OnInit.Remove(std::exchange(m_ModelInit, 0)); }

void ConfigStartChain::UnsubscribeModelError() { ConfigModelManager::OnError.Remove(std::exchange(m_ModelError, 0)); }

}  // namespace Pelmak::ConfigDemo
