#pragma once
// The gallery's pages of the in-house UI kit, every widget animating. Names the tests find, with their places
// in canvas units from the page's centre:
//   page "KitWidgets": "CoinBurst" (the whole page) flies coins from "CoinSource" (-330, 560) to "CoinCounter"
//   (300, 720), and "BurstButton" (-20, 720) adds a burst of ten; "FillBar" (0, 420); "HealthBar" (0, 320);
//   "PulseButton" (-280, 170); "BouncePanel" (230, 170); "FlashText" (0, 20); "Pressable", "PonButton",
//   "Selectable" and "Flash" in a row at y -150; "Popup" (0, -400) over "PopupEvents"; "LoadingFrame" holding
//   "LoadingPanel" (0, -680).
//   page "KitScrolls": "VerticalPage" (0, -40) holding the horizontal "HorizontalList".

#include "content/kit_gallery_driver.h"
#include "engine/core/object.h"

namespace content {

inline constexpr const char* kKitWidgetsPageName = "KitWidgets";
inline constexpr const char* kKitScrollsPageName = "KitScrolls";

// The widgets page, with the driver that keeps it moving.
KitGalleryDriver& BuildKitWidgetsPage(engine::Object& page);
// The scroll page; the driver scrolls its list.
void BuildKitScrollsPage(engine::Object& page, KitGalleryDriver& driver);

}  // namespace content
