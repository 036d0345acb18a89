#pragma once
// The loading tip: one translated tip per started race, in turn.

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "flow/localization.h"
#include "screens/view.h"

class TipView : public View<TipView> {
public:
    // Shows the tip of the current race count; with no tips there is nothing to write.
    void Show() override;

    engine::Ref<engine::Text>& TipText() { return m_TipText; }

    std::vector<std::string> m_Tips;  // translation keys, designer-set

protected:
    void Awake() override;

private:
    engine::Ref<engine::Text> m_TipText;  // designer-set
    engine::Ref<PelmakPackages::Tool::Localization> m_Localization;
};
