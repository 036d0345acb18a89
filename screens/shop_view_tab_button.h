#pragma once
// One of the shop's three tab buttons: its highlight shows while its tab is selected.

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class ShopViewTabButton : public engine::Component {
public:
    engine::Ref<engine::Object> selectedImage;
    engine::Ref<engine::Text> label;

    void Select();
    void Deselect();
    void SetLabelText(const std::string& text);

protected:
    void Awake() override { Deselect(); }
};
