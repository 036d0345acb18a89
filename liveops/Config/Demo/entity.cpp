#include "liveops/Config/Demo/entity.h"

#include "engine/core/object.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace Pelmak::ConfigDemo {

namespace {

// How much a velocity component turns back per frame once the entity is past an edge.
constexpr float kEdgePush = 0.1f;

float Draw() { return engine::Random::Value(); }

// Pushes the velocity component back towards the view once the coordinate is beyond its half extent.
void TurnBackAtEdge(float position, float halfExtent, float& velocity) {
    if (position < -halfExtent) {
        velocity += kEdgePush;
    } else if (position > halfExtent) {
        velocity -= kEdgePush;
    }
}

}  // namespace

engine::Color Entity::RecordColor(const Config::Model::CMEntity& record) {
    const auto& components = record.Color();
    const auto component = [&components](std::size_t i) { return i < components.size() ? components[i] : 1.0f; };
    return {component(0), component(1), component(2), 1.0f};
}

void Entity::Init(std::shared_ptr<Config::Model::CMEntity> record) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 corner = camera ? camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}) : engine::Vector3(0.0f);
    widthDiv2 = corner.x;
    heightDiv2 = corner.y;
    CMEntity = std::move(record);
    // The draws in this order, so a scripted random source places every entity exactly.
    const float r1 = Draw(), r2 = Draw(), r3 = Draw(), r4 = Draw();
    transform().SetPosition({r1 * widthDiv2 - r2 * widthDiv2, r3 * heightDiv2 - r4 * heightDiv2, 0.0f});
    const float r5 = Draw(), r6 = Draw(), r7 = Draw(), r8 = Draw();
    Velocity = {2.0f * r5 - 2.0f * r6, 2.0f * r7 - 2.0f * r8};
}

void Entity::Update() {
    if (!CMEntity) return;
    Show();
    Move(engine::Time::deltaTime());
}

void Entity::Show() {
    if (spriteRenderer) spriteRenderer->material()->SetColor(RecordColor(*CMEntity));
    if (nameLabel) nameLabel->text = CMEntity->Name();
}

void Entity::Move(float dt) {
    const float speed = glm::length(Velocity);
    if (speed > CMEntity->MaxSpeed()) Velocity *= CMEntity->MaxSpeed() / speed;
    engine::Vector3 position = transform().position();
    position.x += dt * Velocity.x;
    TurnBackAtEdge(position.x, widthDiv2, Velocity.x);
    position.y += dt * Velocity.y;
    TurnBackAtEdge(position.y, heightDiv2, Velocity.y);
    transform().SetPosition(position);
}

}  // namespace Pelmak::ConfigDemo
