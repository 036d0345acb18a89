#include "engine/physics/trigger_parts.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world_bullet.h"

namespace engine {

void TriggerParts::Forget() {
    m_Parts.clear();
    ++m_Step;
}

TriggerParts::PairParts TriggerParts::Of(const btCollisionObject& a, const btCollisionObject& b) {
    // Working out one side may move the other's parts in memory: both first, then their places.
    const int placeA = a.getWorldArrayIndex();
    WorkOut(a);
    const Span& spanB = WorkOut(b);
    return {Parts(m_Spans[static_cast<std::size_t>(placeA)]), Parts(spanB)};
}

TriggerParts::Span& TriggerParts::WorkOut(const btCollisionObject& object) {
    const auto place = static_cast<std::size_t>(object.getWorldArrayIndex());
    if (place >= m_Spans.size()) m_Spans.resize(place + 1);
    Span& span = m_Spans[place];
    if (span.step != m_Step) {
        span.step = m_Step;
        span.begin = static_cast<int>(m_Parts.size());
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (shape.isCompound()) {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                Add(*compound.getChildShape(i), pose * compound.getChildTransform(i));
            }
        } else {
            Add(shape, pose);
        }
        span.count = static_cast<int>(m_Parts.size()) - span.begin;
    }
    return span;
}

std::span<const TriggerParts::Part> TriggerParts::Parts(const Span& span) const {
    return {m_Parts.data() + span.begin, static_cast<std::size_t>(span.count)};
}

void TriggerParts::Add(const btCollisionShape& shape, const btTransform& pose) {
    auto* collider = static_cast<Collider*>(shape.getUserPointer());
    if (!collider) return;
    btVector3 min, max;
    shape.getAabb(pose, min, max);
    m_Parts.push_back({&shape, pose, collider, 1u << collider->m_Layer, min, max});
}

}  // namespace engine
