#pragma once
// Puts the translation of one key on the text of its object, once before the first frame and/or every time the
// object is enabled.

#include <string>

#include "engine/core/component.h"

namespace PelmakPackages::Tool {

class Translator : public engine::Component {
public:
    std::string key;
    bool AtStart = true;
    bool AtEnable = false;

    // In the chosen language; nothing happens while no localization component exists.
    void Translate();
    void Translate(const std::string& language);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void SetText(const std::string& text);
};

}  // namespace PelmakPackages::Tool
