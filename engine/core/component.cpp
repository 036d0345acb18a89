/*
 * Passes a component's requests on to its object and to the current World, which runs the
 * routines, delayed calls and frame hooks. An empty or paused hook is first marked in m_EmptyHooks
 * and taken off the world's list later; ResumeHook undoes as much of that as has happened.
 */
#include "engine/core/component.h"

#include "engine/core/component_index.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// However a component goes (destroyed, or its scene or world torn down), it leaves the index as it is freed.
Component::~Component() {
    if (m_Index) m_Index->Remove(*this);
}

const std::string& Component::name() const { return m_Object->name(); }
const std::string& Component::tag() const { return m_Object->tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_Object->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Current().SetEnabled(*this, enabled); }

void Component::FixedUpdate() { NoteEmptyHook(kFixedUpdateHook); }
void Component::Update() { NoteEmptyHook(kUpdateHook); }
void Component::LateUpdate() { NoteEmptyHook(kLateUpdateHook); }

// Only marks the hook, since the world may be in the middle of calling that very list; PauseHook
// comes through here as well.
void Component::NoteEmptyHook(unsigned hook) {
    m_EmptyHooks |= static_cast<unsigned char>(1u << hook);
    World::Current().m_EmptyHooksFound = true;
}

void Component::ResumeHook(unsigned hook) {
    const auto bit = static_cast<unsigned char>(1u << hook);
    m_EmptyHooks &= static_cast<unsigned char>(~bit);
    // A hook marked but not yet dropped is still listed, so clearing its bit is enough, and adding
    // it again would have it called twice a frame.
    if (!(m_DroppedHooks & bit) || m_Destroyed) return;
    m_DroppedHooks &= static_cast<unsigned char>(~bit);
    World::Current().m_FrameHookCallees[hook][m_Order].push_back(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return World::Current().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    World::Current().routines().Stop(handle);
    handle = {};
}

void Component::StopAllCoroutines() { World::Current().routines().StopAllOf(this); }

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    // The same Add serves both kinds of call: InvokeRepeating with a rate of 0 asks for exactly
    // this.
    World::Current().invoker().Add(this, std::move(name), delay, 0.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delay, float rate, std::function<void()> call) {
    World::Current().invoker().Add(this, std::move(name), delay, rate, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { World::Current().invoker().Cancel(this, name); }

void Component::CancelInvoke() { World::Current().invoker().CancelAll(this); }

bool Component::IsInvoking(std::string_view name) const { return World::Current().invoker().IsInvoking(this, name); }

}  // namespace engine
