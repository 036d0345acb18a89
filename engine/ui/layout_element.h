#pragma once
// Sizes set by hand for the layout system, over what the element's graphics report. Negative: not set.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement {
public:
    // The parent group skips an ignored element entirely.
    bool ignoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool ignore);
    // Moves on whenever any element's ignoreLayout changes: the one thing that changes which children a group
    // places without a change in the group's branch.
    static std::uint64_t ignoreLayoutVersion() { return s_IgnoreLayoutVersion; }
    void SetMinWidth(float value) { Set(m_MinWidth, value); }
    void SetMinHeight(float value) { Set(m_MinHeight, value); }
    void SetPreferredWidth(float value) { Set(m_PreferredWidth, value); }
    void SetPreferredHeight(float value) { Set(m_PreferredHeight, value); }
    void SetFlexibleWidth(float value) { Set(m_FlexibleWidth, value); }
    void SetFlexibleHeight(float value) { Set(m_FlexibleHeight, value); }
    void SetLayoutPriority(int priority);

    float minWidth() const override { return m_MinWidth; }
    float minHeight() const override { return m_MinHeight; }
    float preferredWidth() const override { return m_PreferredWidth; }
    float preferredHeight() const override { return m_PreferredHeight; }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    int layoutPriority() const override { return m_Priority; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Set(float& field, float value);
    void SetDirty();

    static inline std::uint64_t s_IgnoreLayoutVersion = 0;
    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_Priority = 1;
};

}  // namespace engine
