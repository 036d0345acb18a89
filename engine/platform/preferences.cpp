/*
 * Forwards the game's static preference calls to one shared store held in InUse. Each call takes
 * its own shared_ptr first, so a store that Use replaces meanwhile lives until the call has
 * finished with it. Reads and queries go through Store and fall back quietly, while changes and
 * Save go through StoreForWrite, which reports a missing store.
 */
#include "engine/platform/preferences.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/platform/locked_value.h"

namespace engine {

namespace {

// A function-local static is built on the first call, so code running during another file's static
// initialisation can already use it.
LockedValue<std::shared_ptr<PreferenceStore>>& InUse() {
    static LockedValue<std::shared_ptr<PreferenceStore>> inUse;
    return inUse;
}

std::atomic<bool> g_ReportedMissingStore{false};

}  // namespace

void Preferences::Use(std::shared_ptr<PreferenceStore> store) {
    InUse().Set(std::move(store));
    // Arms the report again: after Use(nullptr) the next write logs once more, even if an earlier
    // gap was already reported.
    g_ReportedMissingStore = false;
}

std::shared_ptr<PreferenceStore> Preferences::Store() { return InUse().Get(); }

int Preferences::GetInt(std::string_view key, int defaultValue) {
    const auto store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    const auto store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    const auto store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

bool Preferences::SetInt(std::string_view key, int value) {
    const auto store = StoreForWrite();
    // False covers both having no store and a store that could not commit the value.
    return store && store->SetInt(key, value);
}

bool Preferences::SetFloat(std::string_view key, float value) {
    const auto store = StoreForWrite();
    return store && store->SetFloat(key, value);
}

bool Preferences::SetString(std::string_view key, std::string_view value) {
    const auto store = StoreForWrite();
    return store && store->SetString(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    const auto store = Store();
    return store && store->HasKey(key);
}

PreferenceStore::Kind Preferences::KindOf(std::string_view key) {
    const auto store = Store();
    // Absent is also the answer without a store, so it does not prove that a store was searched.
    return store ? store->KindOf(key) : PreferenceStore::Kind::Absent;
}

bool Preferences::CopyKey(std::string_view from, std::string_view to) {
    const auto store = StoreForWrite();
    return store && store->CopyKey(from, to);
}

bool Preferences::DeleteKey(std::string_view key) {
    const auto store = StoreForWrite();
    return store && store->DeleteKey(key);
}

bool Preferences::DeleteAll() {
    const auto store = StoreForWrite();
    return store && store->DeleteAll();
}

bool Preferences::Save() {
    const auto store = StoreForWrite();
    return store && store->Flush();
}

std::shared_ptr<PreferenceStore> Preferences::StoreForWrite() {
    auto store = Store();
    // The exchange returns the old flag, so when several threads write at once without a store,
    // just one of them logs. While a store is in use the && leaves the flag alone.
    if (!store && !g_ReportedMissingStore.exchange(true)) {
        Log::Error("Preferences: no preference store is in use; the change is not kept");
    }
    return store;
}

}  // namespace engine
