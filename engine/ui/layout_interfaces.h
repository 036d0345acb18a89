#pragma once
// The layout system's roles. Elements report minimum, preferred and flexible sizes (a negative value: no
// opinion); controllers place and size rectangles. Sizes are computed for all widths first, then all heights,
// so heights may depend on the widths just set (wrapped text).

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places and sizes its children.
class ILayoutGroup : public ILayoutController {};

// Sizes its own rectangle.
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
