#include "content/ui_gallery.h"

#include <string>

#include "content/gallery_star.h"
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
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"

namespace content {

namespace {

using engine::Color;
using engine::DefaultControls;
using engine::Vector2;

// Places a control's rectangle at a point from the canvas centre.
template <typename T>
T& At(T& control, Vector2 position) {
    engine::RectTransform::On(control.object()).SetAnchoredPosition(position);
    return control;
}

// A 32 x 32 rounded frame: white edges two pixels wide around a lighter inside, for nine-slicing.
engine::SpritePtr FrameSprite() {
    auto texture = std::make_shared<engine::Texture2D>(32, 32, engine::Color32(255, 255, 255, 160));
    for (int i = 0; i < 32; ++i) {
        for (int edge : {0, 1, 30, 31}) {
            texture->SetPixel(i, edge, engine::Color32(255, 255, 255, 255));
            texture->SetPixel(edge, i, engine::Color32(255, 255, 255, 255));
        }
    }
    return engine::Sprite::Create(texture, engine::Rect(0, 0, 32, 32), engine::Vector4(8.0f));
}

// An 8 x 8 checkerboard.
engine::TexturePtr Checker() {
    auto texture = std::make_shared<engine::Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 230 : 60;
            texture->SetPixel(x, y, engine::Color32(v, v, v, 255));
        }
    }
    texture->filterMode = engine::FilterMode::Point;
    return texture;
}

void BuildCamera() {
    engine::Object* camera = engine::Object::Create("Main Camera");
    camera->SetTag(std::string(engine::Camera::kMainCameraTag));
    auto* view = camera->AddComponent<engine::Camera>();
    view->clearFlags = engine::CameraClearFlags::SolidColor;
    view->backgroundColor = Color(0.12f, 0.16f, 0.24f, 1.0f);
}

void BuildTexts(engine::Object& canvas) {
    engine::Text& title = At(DefaultControls::CreateText(canvas, "BIGGER\nx2"), Vector2(0, 880));
    title.object().SetName("Title");
    title.SetFontSize(64);
    title.SetFontStyle(engine::FontStyle::Bold);
    title.SetColor(Color::white);
    title.SetAlignment(engine::TextAnchor::UpperCenter);
    title.rectTransform().SetSizeDelta(Vector2(600, 160));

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
    engine::RectTransform& content = *scroll.content.get();
    auto* list = content.object().AddComponent<engine::VerticalLayoutGroup>();
    list->SetPadding({20, 20, 20, 20});
    list->SetSpacing(10);
    list->SetChildForceExpandHeight(false);
    content.object().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 1; i <= 30; ++i) {
        engine::Button& row = DefaultControls::CreateButton(content.object(), "Row " + std::to_string(i));
        row.object().SetName("Row " + std::to_string(i));
        row.object().AddComponent<engine::LayoutElement>()->SetPreferredHeight(kRowHeight);
    }
}

}  // namespace

void RegisterUiGalleryScene() { engine::SceneRegistry::Register(kUiGallerySceneName, BuildUiGalleryScene); }

void BuildUiGalleryScene() {
    BuildCamera();
    DefaultControls::CreateEventSystem();
    engine::Canvas& canvas = DefaultControls::CreateCanvas("Canvas");
    BuildTexts(canvas.object());
    BuildImages(canvas.object());
    BuildControls(canvas.object());
    BuildScrollView(canvas.object());
}

}  // namespace content
