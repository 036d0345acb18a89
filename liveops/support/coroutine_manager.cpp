/*
 * Runs routines for code that has no component of its own, on one host object that Instance makes
 * on demand. Starts and stops first ask HostAlive and do nothing when it says no. The delayed
 * forms run a wrapper routine on the same host, which waits and then calls the plain form.
 */
#include "liveops/support/coroutine_manager.h"

#include "engine/core/object.h"

namespace Pelmak::Coroutines {

engine::Ref<CoroutineManager> CoroutineManager::instance;

CoroutineManager& CoroutineManager::Instance() {
    if (!instance) instance = engine::Object::Create("[CoroutineManager]")->AddComponent<CoroutineManager>();
    return *instance;
}

bool CoroutineManager::HostAlive() const { return !object().destroyQueued(); }

engine::RoutineHandle CoroutineManager::StartExternalCoroutine(engine::Routine routine) {
    if (!HostAlive()) return {};
    return StartCoroutine(std::move(routine));
}

void CoroutineManager::StopExternalCoroutine(engine::RoutineHandle handle) {
    if (HostAlive()) StopCoroutine(handle);
}

void CoroutineManager::StartExternalCoroutineDelayed(engine::Routine routine, float delay) {
    if (HostAlive()) StartCoroutine(StartAfter(std::move(routine), delay));
}

void CoroutineManager::StopExternalCoroutineDelayed(engine::RoutineHandle handle, float delay) {
    if (HostAlive()) StartCoroutine(StopAfter(handle, delay));
}

engine::Routine CoroutineManager::StartAfter(engine::Routine routine, float delay) {
    co_await engine::WaitRealSeconds(delay);
    // The public method checks the host again, since it may have been queued for destruction
    // during the wait.
    StartExternalCoroutine(std::move(routine));
}

engine::Routine CoroutineManager::StopAfter(engine::RoutineHandle handle, float delay) {
    co_await engine::WaitRealSeconds(delay);
    StopExternalCoroutine(handle);
}

void CoroutineManager::OnDestroy() {
    // A host that is no longer the registered one must not clear its successor.
    if (instance.get() == this) instance.reset();
}

}  // namespace Pelmak::Coroutines
