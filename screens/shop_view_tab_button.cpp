/*
 * Select and Deselect only switch the highlight image; no selected state is kept, so the caller
 * must deselect the other tabs.
 */
#include "screens/shop_view_tab_button.h"

#include "flow/base/optional_object.h"
#include "screens/optional_text.h"

void ShopViewTabButton::Select() { SetActiveIfPresent(selectedImage, true); }

void ShopViewTabButton::Deselect() { SetActiveIfPresent(selectedImage, false); }

void ShopViewTabButton::SetLabelText(const std::string& text) { SetTextIfPresent(label, text); }
