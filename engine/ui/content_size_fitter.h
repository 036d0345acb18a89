/*
 * Keeps one fit mode per axis and resizes the object's rectangle when the layout pass calls the
 * two SetLayout methods.
 */
#pragma once
// Sizes its own rectangle to what its content asks for (minimum or preferred), per axis.

#include "engine/core/component.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return m_Fit[0]; }
    void SetHorizontalFit(FitMode mode) { SetFit(0, mode); }
    FitMode verticalFit() const { return m_Fit[1]; }
    void SetVerticalFit(FitMode mode) { SetFit(1, mode); }

    void SetLayoutHorizontal() override { HandleAxis(0); }
    void SetLayoutVertical() override { HandleAxis(1); }

protected:
    // Switching on and switching off both mark the layout, since either changes who decides the
    // size.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void SetFit(int axis, FitMode mode);
    void HandleAxis(int axis);
    void SetDirty();

    // Index 0 is horizontal and 1 vertical, the same axis numbers HandleAxis and LayoutUtility
    // take.
    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine
