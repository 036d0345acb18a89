#pragma once
// A scene load or unload in progress, and the scene it concerns.

#include "engine/time/async_operation.h"

namespace engine {

class Scene;

class SceneLoadOperation final : public AsyncOperation {
public:
    Scene* scene = nullptr;
};

}  // namespace engine
