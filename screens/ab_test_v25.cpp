/*
 * Hides the listed objects and gives the scroll area a fixed height, leaving its width as it was.
 */
#include "screens/ab_test_v25.h"

#include "flow/base/optional_object.h"

void ABTestV25::Init() {
    for (const engine::Ref<engine::Object>& object : m_ObjectsToHide) SetActiveIfPresent(object, false);
    if (engine::RectTransform* scroll = m_ScrollTransform.get()) {
        scroll->SetSizeDelta({scroll->sizeDelta().x, kScrollHeight});
    }
}
