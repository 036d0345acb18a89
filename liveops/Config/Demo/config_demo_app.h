#pragma once
// The demo that turns the model's Entity table into moving entities which pull and push each other as the table
// says. It stays subscribed to the model store, so a model loaded later (a variant from the console) rebinds
// them: a kept id keeps its entity and position, a vanished id loses it, a new id gets one.

#include <map>
#include <memory>
#include <string>

#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "liveops/Config/Demo/config_start_chain.h"
#include "liveops/Config/Demo/entity.h"

namespace Pelmak::ConfigDemo {

class ConfigDemoApp final : public ConfigStartChain {
public:
    ConfigDemoApp() : ConfigStartChain("ConfigDemoApp") {}

    // Designer-set: an object with an Entity, its quad and its label.
    engine::Prefab entityTemplate;

    bool firstConfigModelManagerInit = true;
    std::map<std::string, engine::Ref<Entity>, std::less<>> entityMap;

    // Every entity's pulls and pushes for this frame.
    void ApplyForces();

protected:
    void Start() override;
    void Update() override { ApplyForces(); }
    void OnConfigModelManagerInit() override;

private:
    void BuildEntities();
    void RebindEntities();
    // A new entity for the row, started; null when the template has no Entity.
    Entity* MakeEntity(const std::shared_ptr<Config::Model::CMEntity>& record);
    // The entity showing the referenced row, or null for an empty reference or one without an entity.
    Entity* EntityOf(const Records::RecordRef<Config::Model::CMEntity>& reference) const;
};

}  // namespace Pelmak::ConfigDemo
