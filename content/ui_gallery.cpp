/*
 * Assembles the gallery scene in code: a camera, an event system and one canvas holding the page
 * view and, over it, the tab bar. The pages hang side by side in the view's content, and a tab
 * click passes its index to the navigation bar, whose target is that view. A page's index
 * therefore has to agree with its title's place in kPageTitles. The widgets page is built before
 * the scrolls page, because the driver it returns is passed on to the other.
 */
#include "content/ui_gallery.h"

#include <string>

#include "content/gallery_parts.h"
#include "content/gallery_star.h"
#include "content/ui_gallery_kit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "uikit/pon_navigation_button.h"
#include "uikit/pon_navigation_button_bar.h"
#include "uikit/pon_snap_scroll_rect.h"

namespace content {

namespace {

using engine::Color;
using engine::DefaultControls;
using engine::Vector2;
using gallery::At;
using gallery::FrameSprite;
namespace UI = Pelmak::UI;

// An 8 x 8 checkerboard.
engine::TexturePtr Checker() {
    // Each texel is one square: an odd x + y gives light grey 230, an even one dark grey 60, so
    // (0, 0) is dark.
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 230 : 60;
            texture->SetPixel(x, y, engine::Color32(v, v, v, 255));
        }
    }
    // The 8 texels are enlarged to 160 units, 20 each; point filtering keeps the edges between
    // them sharp.
    texture->filterMode = engine::FilterMode::Point;
    return texture;
}

void BuildCamera() {
    engine::Object* camera = engine::Object::Create("Main Camera");
    camera->SetTag(std::string(engine::Camera::kMainCameraTag));
    auto* view = camera->AddComponent<engine::Camera>();
    // The page view is fully transparent, so this flat colour is the backdrop behind the widgets.
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    view->backgroundColor = Color(0.12f, 0.16f, 0.24f, 1.0f);
}

void BuildTexts(engine::Object& canvas) {
    // The box reaches from 800 to 960, the top edge of the 1920-high reference screen, and meets
    // the CJK label's box below it at 800.
    engine::Text& title = At(DefaultControls::CreateText(canvas, "BIGGER\nx2"), Vector2(0, 880));
    title.object().SetName("Title");
    title.SetFontSize(64);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetColor(Color::white);
    title.SetAlignment(engine::TextAnchor::UpperCenter);
    title.rectTransform().SetSizeDelta(Vector2(600, 160));

    // Position and size are published in the header as a known place, so a change here has to be
    // made there too.
    engine::Text& cjk = At(DefaultControls::CreateText(canvas, kUiGalleryCjkText), Vector2(0, 760));
    cjk.object().SetName("CjkLabel");
    cjk.rectTransform().SetSizeDelta(Vector2(600, 80));
    cjk.SetFontSize(56);
    cjk.SetColor(Color::white);
    cjk.SetAlignment(engine::TextAnchor::MiddleCenter);

    engine::Text& rich = At(DefaultControls::CreateText(canvas, "<b>Bold</b>, <i>italic</i>, "
                                                              "<color=#ffcc00>gold</color> and <size=48>big</size>"),
                            Vector2(0, 660));
    rich.object().SetName("RichText");
    rich.rectTransform().SetSizeDelta(Vector2(900, 70));
    rich.SetColor(Color::white);
    rich.SetAlignment(engine::TextAnchor::MiddleCenter);
}

void BuildImages(engine::Object& canvas) {
    engine::Image& sliced = At(DefaultControls::CreateImage(canvas), Vector2(-350, 480));
    sliced.object().SetName("SlicedFrame");
    sliced.SetSprite(FrameSprite());
    sliced.SetType(engine::Image::Type::Sliced);
    sliced.rectTransform().SetSizeDelta(Vector2(260, 160));

    engine::Image& radial = At(DefaultControls::CreateImage(canvas), Vector2(-60, 480));
    radial.object().SetName("RadialFill");
    radial.SetColor(Color(0.3f, 0.8f, 0.4f, 1.0f));
    radial.SetType(engine::Image::Type::Filled);
    radial.SetFillMethod(engine::Image::FillMethod::Radial360);
    radial.SetFillOrigin(2);
    // Seven tenths of the circle is 252 degrees, leaving a gap of 108.
    radial.SetFillAmount(0.7f);
    radial.rectTransform().SetSizeDelta(Vector2(160));

    engine::RawImage& checker = At(DefaultControls::CreateRawImage(canvas), Vector2(170, 480));
    checker.object().SetName("Checker");
    checker.SetTexture(Checker());
    checker.rectTransform().SetSizeDelta(Vector2(160));

    engine::RectTransform& star = At(DefaultControls::CreateUIObject("Star", &canvas), Vector2(390, 480));
    star.SetSizeDelta(Vector2(180));
    star.object().AddComponent<GalleryStar>()->SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
}

void BuildControls(engine::Object& canvas) {
    At(DefaultControls::CreateButton(canvas, "Button"), Vector2(-250, 280)).object().SetName("Button");
    At(DefaultControls::CreateToggle(canvas, "Toggle"), Vector2(250, 280)).object().SetName("Toggle");
    engine::Slider& slider = At(DefaultControls::CreateSlider(canvas), Vector2(0, 160));
    // Sets the starting value without raising the change event. The slider is the one control here
    // that keeps the name its factory gave it.
    slider.SetValueWithoutNotify(0.4f);
    At(DefaultControls::CreateInputField(canvas, "Type here"), Vector2(-260, 40)).object().SetName("InputField");
    At(DefaultControls::CreateDropdown(canvas, {"Easy", "Normal", "Hard"}), Vector2(260, 40))
        .object()
        .SetName("Dropdown");
}

constexpr float kRowHeight = 90.0f;

void BuildScrollView(engine::Object& canvas) {
    engine::ScrollRect& scroll = At(DefaultControls::CreateScrollView(canvas), Vector2(0, -450));
    scroll.horizontal = false;
    scroll.object().SetName("ScrollView");
    // The list fills the content object that CreateScrollView made, so that reference must already
    // be set.
    engine::RectTransform& content = *scroll.content.get();
    auto* list = content.object().AddComponent<engine::VerticalLayoutGroup>();
    list->SetPadding({20, 20, 20, 20});
    list->SetSpacing(10);
    // Rows keep the preferred height from their LayoutElement instead of sharing out spare height.
    list->SetChildForceExpandHeight(false);
    // The content grows to fit its rows: 30 * 90, 29 gaps of 10 and 40 of padding make 3030 units
    // for the view to scroll over.
    content.object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 1; i <= 30; ++i) {
        engine::Button& row = DefaultControls::CreateButton(content.object(), "Row " + std::to_string(i));
        row.object().SetName("Row " + std::to_string(i));
        row.object().AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
    }
}

constexpr Vector2 kPageSize{1080.0f, 1920.0f};
// The number of titles sets the content's width and the number of tabs, but the pages are built
// one by one in BuildUiGalleryScene, so a new title needs a Page call as well.
constexpr const char* kPageTitles[] = {"Controls", "Kit", "Scroll"};

// The pages side by side in a snap view that fills the reference screen; a drag across it turns the page.
UI::PonSnapScrollRect& BuildPages(engine::Object& canvas) {
    engine::Image& view = DefaultControls::CreateImage(canvas);
    view.object().SetName(kGalleryPagesName);
    view.rectTransform().SetSizeDelta(kPageSize);
    view.SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));  // a target for drags, drawing nothing
    // The content is three screens wide; the mask hides the pages to either side of the shown one.
    view.object().AddComponent<engine::RectMask2D>();
    auto* pages = view.object().AddComponent<UI::PonSnapScrollRect>();
    pages->horizontal = true;
    pages->vertical = false;
    pages->inertia = false;
    engine::RectTransform& content = DefaultControls::CreateUIObject("Pages Content", &view.object());
    // Anchor and pivot on the left edge make position 0 show the first page; moving the content by
    // -1080 brings the second into view.
    content.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    content.SetPivot(Vector2(0.0f, 0.5f));
    content.SetSizeDelta(Vector2(kPageSize.x * std::size(kPageTitles), kPageSize.y));
    content.SetAnchoredPosition(Vector2(0.0f));
    pages->content = engine::Ref<engine::RectTransform>(&content);
    return *pages;
}

engine::Object& Page(UI::PonSnapScrollRect& pages, const char* name, int index) {
    // Hangs from pages.content, so BuildPages must have set it. Left edges fall at 0, 1080 and
    // 2160, one screen apart.
    engine::RectTransform& page = DefaultControls::CreateUIObject(name, &pages.content->object());
    page.SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    page.SetPivot(Vector2(0.0f, 0.5f));
    page.SetSizeDelta(kPageSize);
    page.SetAnchoredPosition(Vector2(kPageSize.x * static_cast<float>(index), 0.0f));
    return page.object();
}

// One tab of the bar: a frame with its title, an icon and an underline that show while its page is shown.
void BuildTab(engine::Object& bar, UI::PonNavigationButtonBar& tabs, int index) {
    // The middle tab is index 1, so the centres fall at -300, 0 and 300. With a width of 280 that
    // leaves gaps of 20 and fits the bar's 900; a fourth tab would need another offset.
    const float x = (static_cast<float>(index) - 1.0f) * 300.0f;
    engine::Image& frame = gallery::Framed(bar, std::string("Tab ") + kPageTitles[index], Vector2(x, 0.0f),
                                           Vector2(280, 70), Color(0.3f, 0.35f, 0.5f, 1.0f));
    gallery::Label(frame.object(), kPageTitles[index], 32);
    engine::Image& icon = At(DefaultControls::CreateImage(frame.object()), Vector2(-110, 0));
    icon.object().SetName(frame.object().name() + " Icon");
    icon.rectTransform().SetSizeDelta(Vector2(30));
    icon.SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
    engine::Image& underline = At(DefaultControls::CreateImage(frame.object()), Vector2(0, -30));
    underline.object().SetName(frame.object().name() + " Active");
    underline.rectTransform().SetSizeDelta(Vector2(240, 6));
    underline.SetColor(Color(1.0f, 0.85f, 0.2f, 1.0f));
    auto* button = frame.object().AddComponent<engine::Button>();
    auto* tab = frame.object().AddComponent<UI::PonNavigationButton>();
    tab->icon = engine::Ref<engine::Image>(&icon);
    tab->activeState = engine::Ref<engine::Image>(&underline);
    // Inside the lambda `bar` is the navigation bar, not the parent object of the same name. It is
    // held as a Ref and tested at each click, so a click after the bar is gone does nothing.
    button->onClick.Add([bar = engine::Ref<UI::PonNavigationButtonBar>(&tabs), index] {
        if (UI::PonNavigationButtonBar* shown = bar.get()) shown->ButtonClick(index);
    });
}

void BuildTabs(engine::Object& canvas, UI::PonSnapScrollRect& pages) {
    // The bar spans -950 to -870, just above the screen's bottom edge at -960. It is created after
    // the page view and so lies over it.
    engine::RectTransform& bar = At(DefaultControls::CreateUIObject(kGalleryTabsName, &canvas), Vector2(0, -910));
    bar.SetSizeDelta(Vector2(900, 80));
    auto* tabs = bar.object().AddComponent<UI::PonNavigationButtonBar>();
    tabs->targetScrollRect = engine::Ref<UI::PonSnapScrollRect>(&pages);
    for (int i = 0; i < static_cast<int>(std::size(kPageTitles)); ++i) BuildTab(bar.object(), *tabs, i);
}

}  // namespace

// Hands the registry the builder function itself, not a built scene.
void RegisterUiGalleryScene() { engine::SceneRegistry::Register(kUiGallerySceneName, BuildUiGalleryScene); }

void BuildUiGalleryScene() {
    BuildCamera();
    DefaultControls::CreateEventSystem();
    engine::Canvas& canvas = DefaultControls::CreateCanvas("Canvas");
    UI::PonSnapScrollRect& pages = BuildPages(canvas.object());
    engine::Object& controls = Page(pages, kControlsPageName, 0);
    BuildTexts(controls);
    BuildImages(controls);
    BuildControls(controls);
    BuildScrollView(controls);
    KitGalleryDriver& driver = BuildKitWidgetsPage(Page(pages, kKitWidgetsPageName, 1));
    BuildKitScrollsPage(Page(pages, kKitScrollsPageName, 2), driver);
    BuildTabs(canvas.object(), pages);
}

}  // namespace content
