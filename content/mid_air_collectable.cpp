#include "content/mid_air_collectable.h"

#include "engine/core/object.h"
#include "flow/mid_air_collectable_controller.h"

namespace content {

namespace {

constexpr const char* kMidAirCollectableTag = "midAirCollectable";

engine::Object* BuildMidAirCollectable() {
    engine::Object* root = engine::Object::Create("MidAirCollectable");
    root->SetTag(kMidAirCollectableTag);
    auto* controller = root->AddComponent<MidAirCollectableController>();
    controller->visualContainer = engine::Object::Create("Visual", root);
    controller->BackgroundSun = engine::Object::Create("BackgroundSun", root);
    engine::Object* effects = engine::Object::Create("CollectEffects", root);
    effects->SetActive(false);
    controller->CollectEffects = effects;
    return root;
}

}  // namespace

engine::Prefab MidAirCollectablePrefab() { return engine::Prefab("MidAirCollectable", BuildMidAirCollectable); }

}  // namespace content
