/*
 * Turns the rows of the CMEntity table into moving entities and lets the rows' links change their
 * velocities on every frame. The inherited start chain leads to OnConfigModelManagerInit: its
 * first call builds the map from row id to entity, and later calls match the new rows against that
 * map. ApplyForces only adds to Velocity; each entity caps its own speed and moves itself in its
 * own Update.
 */
#include "liveops/Config/Demo/config_demo_app.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/vector_math.h"
#include "engine/time/time.h"
#include "liveops/Config/abt_manager.h"
#include "liveops/Config/config_model_manager.h"

namespace Pelmak::ConfigDemo {

using Config::ConfigModelManager;
using Config::Model::CMEntity;

namespace {

// Links change velocities by a fixed step per frame, not by elapsed time, so this rate also sets
// how strong they are: at 60 frames a second one link adds up to 60 * 0.1 = 6 to a velocity each
// second.
constexpr int kDemoFrameRate = 60;
// How much one link changes a velocity per frame.
constexpr float kForce = 0.1f;

// From `from` towards `to`, or nothing for two entities on one spot (no direction, so no force).
engine::Vector2 UnitTowards(engine::Vector3 from, engine::Vector3 to) {
    // Only x and y count. From (0, 0) to (3, 4) the length is 5 and the result (0.6, 0.8).
    const engine::Vector2 delta{to.x - from.x, to.y - from.y};
    const float length = glm::length(delta);
    return length > 0.0f ? delta / length : engine::Vector2(0.0f);
}

std::vector<std::shared_ptr<CMEntity>> EntityRecords() {
    const auto table = ConfigModelManager::GetConfigModel<CMEntity>();
    // Without a table the list is empty, so the callers' loops simply do nothing.
    return table ? table->Rows<CMEntity>() : std::vector<std::shared_ptr<CMEntity>>{};
}

}  // namespace

void ConfigDemoApp::Start() {
    engine::Time::SetTargetFrameRate(kDemoFrameRate);
    ConfigStartChain::Start();
}

void ConfigDemoApp::OnConfigModelManagerInit() {
    engine::Log::Info("[ConfigDemoApp.OnConfigModelManagerInit]");
    if (!firstConfigModelManagerInit) {
        RebindEntities();
        return;
    }
    firstConfigModelManagerInit = false;
    // The OnInit subscription stays, because a later model load has to arrive here again to rebind
    // the entities.
    UnsubscribeModelError();
    Config::ABTManager::Init(false);
    BuildEntities();
}

void ConfigDemoApp::BuildEntities() {
    entityMap.clear();
    for (const auto& record : EntityRecords()) {
        if (Entity* entity = MakeEntity(record)) entityMap.insert_or_assign(record->Id(), entity);
    }
}

void ConfigDemoApp::RebindEntities() {
    std::map<std::string, engine::Ref<Entity>, std::less<>> rebound;
    for (const auto& record : EntityRecords()) {
        const auto existing = entityMap.find(record->Id());
        Entity* entity = existing != entityMap.end() ? existing->second.get() : nullptr;
        if (entity) {
            entity->Rebind(record);
            // Taken out of the old map so that the clean-up below does not destroy an entity that
            // is kept.
            entityMap.erase(existing);
        } else {
            entity = MakeEntity(record);
        }
        if (entity) rebound.insert_or_assign(record->Id(), entity);
    }
    // What is left had its row removed from the table.
    for (const auto& [id, vanished] : entityMap) {
        if (vanished) engine::Destroy(&vanished->object());
    }
    entityMap = std::move(rebound);
}

Entity* ConfigDemoApp::MakeEntity(const std::shared_ptr<CMEntity>& record) {
    engine::Object* made = engine::Instantiate(entityTemplate, &transform());
    if (!made) return nullptr;
    made->SetName(record->Id());
    made->SetActive(true);
    Entity* entity = made->GetComponent<Entity>();
    if (entity) entity->Init(record);
    return entity;
}

Entity* ConfigDemoApp::EntityOf(const Records::RecordRef<CMEntity>& reference) const {
    const auto target = reference.get();
    if (!target) return nullptr;
    const auto found = entityMap.find(target->Id());
    return found == entityMap.end() ? nullptr : found->second.get();
}

void ConfigDemoApp::ApplyForces() {
    for (const auto& [id, ref] : entityMap) {
        Entity* source = ref.get();
        if (!source || !source->CMEntity) continue;
        const engine::Vector3 at = source->transform().position();
        for (const auto& link : source->CMEntity->Attract()) {
            Entity* target = EntityOf(link);
            // The force acts on the link's target, not on the row that holds the link: here the
            // target is drawn towards the source, below it is driven away.
            if (target && target != source) target->Velocity += UnitTowards(target->transform().position(), at) * kForce;
        }
        for (const auto& link : source->CMEntity->Repeal()) {
            Entity* target = EntityOf(link);
            if (target && target != source) target->Velocity += UnitTowards(at, target->transform().position()) * kForce;
        }
    }
}

}  // namespace Pelmak::ConfigDemo
