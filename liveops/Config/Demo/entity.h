#pragma once
// One moving entity of the configuration demo: a coloured quad with its name, drifting at its velocity and
// turning back softly past the edges of the view. The record it shows can change under it (a model reload).

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text_mesh.h"
#include "liveops/Config/cm_entity.h"

namespace Pelmak::ConfigDemo {

class Entity final : public engine::Component {
public:
    // Designer-set.
    engine::Ref<engine::MeshRenderer> spriteRenderer;
    engine::Ref<engine::TextMesh> nameLabel;

    std::shared_ptr<Config::Model::CMEntity> CMEntity;
    engine::Vector2 Velocity{0.0f};
    float widthDiv2 = 0.0f;
    float heightDiv2 = 0.0f;

    // A random spot inside the view and a random velocity; the half extents come from the main camera.
    void Init(std::shared_ptr<Config::Model::CMEntity> record);
    // A reloaded model's row of the same id: colour, name, speed and links change, the motion carries on.
    void Rebind(std::shared_ptr<Config::Model::CMEntity> record) { CMEntity = std::move(record); }

    // A colour component the record does not give reads as full.
    static engine::Color RecordColor(const Config::Model::CMEntity& record);

protected:
    void Update() override;

private:
    void Show();
    void Move(float dt);
};

}  // namespace Pelmak::ConfigDemo
