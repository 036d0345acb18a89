#pragma once
// "ui-gallery": one screen with every UI control, for tests and for looking at. Known places, in canvas units
// from the screen's centre on the 1080 x 1920 reference: the CJK label "玩家 开始 第1名" fills the 600 x 80
// rectangle centred at (0, 760), the "BIGGER\nx2" title sits above it.

namespace content {

inline constexpr const char* kUiGallerySceneName = "ui-gallery";
inline constexpr const char* kUiGalleryCjkText = "玩家 开始 第1名";

void RegisterUiGalleryScene();
void BuildUiGalleryScene();

}  // namespace content
