/*
 * Looks the item up once in Awake and hides it; later SetVisible calls act on that same item.
 */
#include "edition/my_hutui.h"

#include "engine/core/object.h"

void MyHutui::Awake() {
    item = GetComponentInChildren<engine::CrossPromoItemView>(true);
    SetVisible(false);
}

void MyHutui::SetVisible(bool isShow) {
    if (item) item->SetVisible(isShow);
}
