#pragma once
// "ui-gallery": every UI control and every widget of the UI kit, for tests and for looking at, on pages of a snap
// view ("GalleryPages") that fills the 1080 x 1920 reference screen, with its tab bar ("GalleryTabs") at the
// bottom. The first page, "Controls", is shown at the start. Known places on it, in canvas units from the screen's
// centre: the CJK label "玩家 开始 第1名" fills the 600 x 80 rectangle centred at (0, 760), the "BIGGER\nx2" title
// sits above it. The kit's pages are described in content/ui_gallery_kit.h.

namespace content {

inline constexpr const char* kUiGallerySceneName = "ui-gallery";
inline constexpr const char* kUiGalleryCjkText = "玩家 开始 第1名";
inline constexpr const char* kGalleryPagesName = "GalleryPages";
inline constexpr const char* kGalleryTabsName = "GalleryTabs";
inline constexpr const char* kControlsPageName = "Controls";

void RegisterUiGalleryScene();
void BuildUiGalleryScene();

}  // namespace content
