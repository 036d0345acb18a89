#pragma once
// Base of every scene-wide manager, controller and view: exactly one instance lives in the loaded scenes and
// everyone reaches it through Instance().

#include <mutex>

#include "engine/core/component.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

template <typename T>
class SingletonMB : public engine::Component {
public:
    // The one active instance of exactly T in the loaded scenes, or nothing. Never creates one. The pointer is
    // for the call at hand; keep a Ref beyond it.
    static T* Instance() {
        std::lock_guard lock(_lock);
        if (T* cached = _instance.get()) return cached;
        _instance = engine::FindObjectOfExactType<T>();
        if (engine::CountObjectsOfExactType<T>() >= 2) {
            engine::Log::Warning("Il y a plusieurs managers du meme type sur la scène : " + engine::ShortTypeName<T>());
        }
        return _instance.get();
    }

    // Shows or hides the object that carries the instance.
    static void SetActive(bool active) {
        if (T* instance = Instance()) instance->object().SetActive(active);
    }

protected:
    virtual void OnDestroySpecific() {}

    void OnDestroy() final { OnDestroySpecific(); }
    void OnApplicationQuit() override { _isQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::mutex _lock;
    static inline bool _isQuitting = false;
};
