#pragma once
// Base of the groups that place their children: padding, alignment of the children in free space, and the
// sizes the group reports to its own parent. Children that are inactive or ignore layout are skipped.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_generator.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return m_Padding; }
    void SetPadding(RectOffset padding) { SetProperty(m_Padding, padding); }
    TextAnchor childAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(m_ChildAlignment, alignment); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_TotalMin[0]; }
    float preferredWidth() const override { return m_TotalPreferred[0]; }
    float flexibleWidth() const override { return m_TotalFlexible[0]; }
    float minHeight() const override { return m_TotalMin[1]; }
    float preferredHeight() const override { return m_TotalPreferred[1]; }
    float flexibleHeight() const override { return m_TotalFlexible[1]; }

    // Queues a rebuild when the group's size or its set of children changed since the last look.
    void CheckForChanges();
    void SetDirty();

protected:
    RectTransform& rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetAlignmentOnAxis(int axis) const;
    // Where the children start along `axis` when they need `requiredSpaceWithoutPadding`.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float PaddingOnAxis(int axis) const;
    // Anchors the child to the top-left and places it `position` from that edge, sized or keeping its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    template <typename T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t Signature();
    std::uint64_t ChildrenSignature();

    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_RectChildren;  // valid during one layout pass
    float m_TotalMin[2] = {0.0f, 0.0f};
    float m_TotalPreferred[2] = {0.0f, 0.0f};
    float m_TotalFlexible[2] = {0.0f, 0.0f};
    std::uint64_t m_LastSignature = 0;
    // Which children take part changes only with the group's branch or an element's ignoreLayout; the
    // signature of them is kept with the versions of both it was taken at.
    std::uint64_t m_ChildrenSignature = 0;
    std::uint64_t m_ChildrenSeenAt = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t m_ChildrenSeenIgnoreVersion = 0;
    mutable Ref<RectTransform> m_RectTransform;
};

}  // namespace engine
