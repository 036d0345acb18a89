/*
 * Builds the level map as a tree of objects under the canvas and hands its parts to the
 * NewLevelMapView through fields. The sprites are painted once and shared by the nodes. BuildNode
 * makes one island with its trail, button and clouds, and a layout stacks the nodes; they are
 * created from the last to the first, while the view's list runs from the bottom up. The cursor
 * and the close button hang on the root, outside the layout.
 */
#include "content/level_map_views.h"

#include <cmath>
#include <tuple>

#include "content/liveops_views_parts.h"
#include "content/view_builders.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/vertical_layout_group.h"
#include "screens/new_level_map_view.h"

namespace content {

namespace {

using engine::Color32;
using engine::Image;
using engine::Object;
using engine::RectTransform;
using engine::Vector2;
using liveops_views::PaintedSprite;

constexpr int kNodes = 15;
constexpr int kTrailSteps = 11;
constexpr float kNodeHeight = 380.0f;
constexpr float kPictureSize = 250.0f;
constexpr int kBottomInset = 120;
constexpr engine::Color kMapColor{0.36f, 0.7f, 0.92f, 1.0f};
constexpr engine::Color kTrailColor{1.0f, 0.86f, 0.3f, 1.0f};
constexpr engine::Color kFadingTrailColor{1.0f, 0.86f, 0.3f, 0.45f};
constexpr engine::Color kTrailBedColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr Color32 kClear(0, 0, 0, 0);

// An island: sand round a green middle.
engine::SpritePtr IslandSprite() {
    return PaintedSprite(128, [](float x, float y) {
        const float r = std::hypot(x, y);
        if (r > 0.96f) return kClear;
        return r > 0.8f ? Color32(240, 214, 150, 255) : Color32(90, 180, 110, 255);
    });
}

// Three overlapping puffs.
engine::SpritePtr CloudSprite() {
    return PaintedSprite(128, [](float x, float y) {
        // The side puffs only touch each other at x = 0; the larger middle one fills the gap
        // between them and forms the top.
        const bool puff = std::hypot(x + 0.45f, y + 0.1f) < 0.45f || std::hypot(x - 0.45f, y + 0.1f) < 0.45f ||
                          std::hypot(x, y - 0.15f) < 0.55f;
        return puff ? Color32(245, 248, 255, 240) : kClear;
    });
}

// A pin pointing down.
engine::SpritePtr CursorSprite() {
    return PaintedSprite(96, [](float x, float y) {
        const bool head = std::hypot(x, y - 0.35f) < 0.55f;
        // The half width shrinks with y: 0.55 at y = 0, 0.275 at -0.5 and nothing at -1, which
        // gives the tip. The head reaches down to -0.2, so the two shapes overlap without a seam.
        const bool point = y < 0.0f && std::abs(x) < (y + 1.0f) * 0.55f;
        // The white dot lies inside the head, so it has to be tested before the red.
        if (std::hypot(x, y - 0.35f) < 0.22f) return Color32(255, 255, 255, 255);
        return head || point ? Color32(235, 60, 60, 255) : kClear;
    });
}

engine::SpritePtr WhiteSprite() {
    return PaintedSprite(4, [](float, float) { return Color32(255, 255, 255, 255); });
}

Image& ImageIn(Object& parent, const std::string& name, Vector2 position, Vector2 size, engine::SpritePtr sprite) {
    Object& object = engine::DefaultControls::CreateUIObject(name, &parent).object();
    liveops_views::Place(RectTransform::On(object), position, size);
    auto* image = object.AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    return *image;
}

// The trail climbs from the picture's top to the node above: a bed, the next step faded, the progress filled.
void BuildTrail(Object& node, LevelMapElement& element, const engine::SpritePtr& white) {
    Object& trails = engine::DefaultControls::CreateUIObject("Trails", &node).object();
    // Half the node height is 190 and the trail is 380 - 250 = 130 long, so it spans 125 to 255
    // above the node's centre: from this picture's top edge to the bottom edge of the next
    // picture, 380 higher.
    liveops_views::Place(RectTransform::On(trails), Vector2(0.0f, kNodeHeight / 2.0f), Vector2(28.0f, kNodeHeight - kPictureSize));
    ImageIn(trails, "Bed", Vector2(0.0f), Vector2(28.0f, kNodeHeight - kPictureSize), white).SetColor(kTrailBedColor);
    // The order matters: later siblings draw on top, so the progress covers the faded step, and
    // both cover the bed.
    for (auto [name, color, slot] : {std::tuple{"FadingTrail", kFadingTrailColor, &element.m_FadingTrail},
                                     std::tuple{"Trail", kTrailColor, &element.m_Trail}}) {
        Image& trail = ImageIn(trails, name, Vector2(0.0f), Vector2(28.0f, kNodeHeight - kPictureSize), white);
        trail.SetColor(color);
        trail.SetType(Image::Type::Filled);
        trail.SetFillMethod(Image::FillMethod::Vertical);
        *slot = &trail;
    }
    element.m_TrailParent = &trails;
}

LevelMapElement& BuildNode(Object& layout, int index, const engine::SpritePtr& island, const engine::SpritePtr& cloud,
                           const engine::SpritePtr& white) {
    Object& node = engine::DefaultControls::CreateUIObject("Node" + std::to_string(index), &layout).object();
    node.AddComponent<engine::LayoutElement>()->SetPreferredHeight(kNodeHeight);
    // Kept inactive until the element's fields are set, so it does not become active half built.
    node.SetActive(false);
    auto* element = node.AddComponent<LevelMapElement>();
    // Dividing by one less than the count makes the list run 0, 0.1, 0.2 up to exactly 1; the
    // count must stay above one.
    for (int step = 0; step < kTrailSteps; ++step) element->m_trailSteps.push_back(step / float(kTrailSteps - 1));
    element->m_DefaultImage = island;
    BuildTrail(node, *element, white);
    Image& picture = ImageIn(node, "Picture", Vector2(0.0f), Vector2(kPictureSize), island);
    element->m_Picture = &picture;
    auto* click = picture.object().AddComponent<engine::Button>();
    // A locked island is shown by its clouds, not dimmed as a disabled control.
    click->SetTransition(engine::Selectable::Transition::None);
    element->m_ClickButton = click;
    Image& clouds = ImageIn(node, "Clouds", Vector2(0.0f), Vector2(kPictureSize * 1.3f), cloud);
    element->m_Clouds = &clouds.object();
    node.SetActive(true);
    return *element;
}

}  // namespace

void BuildNewLevelMapView(Object& canvas) {
    auto& view = view_builders::ViewRoot<NewLevelMapView>(canvas, "NewLevelMapView", false);
    Object& root = view.object();
    root.AddComponent<Image>()->SetColor(kMapColor);
    root.AddComponent<engine::RectMask2D>();

    Object& layoutObject = engine::DefaultControls::CreateUIObject("Layout", &root).object();
    RectTransform& layoutRect = RectTransform::On(layoutObject);
    // Stretched across the root and pinned by its bottom edge, the layout grows upwards from its
    // position. Node i has its centre 120 + 380 * (i + 0.5) above that edge: 310 for the first,
    // 690 for the second.
    layoutRect.SetAnchors(Vector2(0.0f, 0.5f), Vector2(1.0f, 0.5f));
    layoutRect.SetPivot(Vector2(0.5f, 0.0f));
    auto* layout = layoutObject.AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({0, 0, 0, kBottomInset});
    layout->SetChildForceExpandHeight(false);
    layoutObject.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    view.m_ParentLayout = layout;

    const engine::SpritePtr island = IslandSprite();
    const engine::SpritePtr cloud = CloudSprite();
    const engine::SpritePtr white = WhiteSprite();
    // A vertical layout stacks its children top down; the first environment sits at the bottom.
    std::vector<engine::Ref<LevelMapElement>> bottomUp(kNodes);
    // The first node is created last and so lands at the bottom, yet it still gets index 0.
    for (int i = kNodes - 1; i >= 0; --i) bottomUp[i] = &BuildNode(layoutObject, i, island, cloud, white);
    view.m_Elements = std::move(bottomUp);

    Image& cursor = ImageIn(root, "Cursor", Vector2(0.0f), Vector2(120.0f, 120.0f), CursorSprite());
    // The cursor is drawn over the islands, so it must let clicks through to their buttons.
    cursor.raycastTarget = false;
    view.m_CurrentCursor = &cursor.rectTransform();
    cursor.object().SetActive(false);

    engine::Button& close =
        view_builders::TranslatedButton(root, "close", Vector2(1.0f, 1.0f), Vector2(-180.0f, -110.0f));
    close.onClick.Add([target = engine::Ref<NewLevelMapView>(&view)] {
        if (target) target->OnCloseClicked();
    });
}

}  // namespace content
