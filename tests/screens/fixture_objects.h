#pragma once
// The objects the screens' fixtures build their views from: a view's root with its canvas group, and children
// with one component each, every one with its rectangle as a layout's objects have.

#include <string>

#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace screens_testing {

inline engine::Object& ChildObject(engine::Object& parent, const std::string& name) {
    engine::Object* child = engine::Object::Create(name, &parent);
    engine::RectTransform::On(*child);
    return *child;
}

template <typename T>
T& Child(engine::Object& parent, const std::string& name) {
    return *ChildObject(parent, name).AddComponent<T>();
}

template <typename T>
T& ViewObject(const std::string& name) {
    engine::Object* object = engine::Object::Create(name);
    engine::RectTransform::On(*object);
    object->AddComponent<engine::CanvasGroup>();
    return *object->AddComponent<T>();
}

}  // namespace screens_testing
