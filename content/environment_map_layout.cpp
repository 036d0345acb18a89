/*
 * Fills the map view with a grid of nodes, then a close button and, in a development build, a
 * control that moves on to the next environment. BuildNode creates a node's widgets and hands them
 * to its EnvironmentMapElement, which is then put in the locked state. The two buttons hold no
 * reference to the environment manager but look it up when pressed.
 */
#include "content/environment_map_layout.h"

#include "content/view_builders.h"
#include "engine/platform/app_folders.h"
#include "engine/ui/default_controls.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "flow/environment_manager.h"
#include "flow/environment_map_element.h"

namespace content {

using namespace view_builders;

namespace {

constexpr int kColumns = 4;
constexpr Vector2 kNodeSize{220.0f, 250.0f};
constexpr Vector2 kNodeGap{30.0f, 40.0f};
constexpr float kTopRow = 620.0f;  // the first row's middle above the screen's middle
constexpr engine::Color kOutlineColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr engine::Color kInactiveColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kCloudColor{0.95f, 0.97f, 1.0f, 0.9f};
constexpr engine::Color kCheckmarkColor{0.2f, 0.85f, 0.35f, 1.0f};

engine::Image& Panel(engine::Object& parent, const char* name, Vector2 position, Vector2 size, engine::Color color) {
    engine::Image& panel = engine::DefaultControls::CreateImage(parent);
    panel.object().SetName(name);
    Place(panel.rectTransform(), Vector2(0.5f), position);
    panel.rectTransform().SetSizeDelta(size);
    panel.SetColor(color);
    // The panels are only there to be seen, so they let pointer presses through to what lies
    // below.
    panel.raycastTarget = false;
    return panel;
}

void BuildNode(engine::Object& map, int index) {
    const int row = index / kColumns, column = index % kColumns;
    // The columns are centred on the view: a step of 250 puts the four at -375, -125, 125 and 375.
    // Rows go down by 290, so index 5 is row 1, column 1, at (-125, 330).
    const Vector2 position{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * (kNodeSize.x + kNodeGap.x),
                           kTopRow - static_cast<float>(row) * (kNodeSize.y + kNodeGap.y)};
    engine::RectTransform& node = engine::DefaultControls::CreateUIObject("MapNode", &map);
    Place(node, Vector2(0.5f), position);
    node.SetSizeDelta(kNodeSize);
    auto* element = node.object().AddComponent<EnvironmentMapElement>();
    // Siblings draw in the order they are created, so the outline comes first and lies behind the
    // rest. It is 12 units larger than the node and reaches 6 past each edge.
    element->m_ActiveOutline =
        &Panel(node.object(), "Outline", Vector2(0.0f), kNodeSize + Vector2(12.0f), kOutlineColor);
    element->m_MapIcon = &Panel(node.object(), "Icon", Vector2(0.0f, 30.0f), Vector2(kNodeSize.x, 180.0f),
                                engine::Color::white);
    element->m_MapName = &Label(node.object(), "", Vector2(0.5f), Vector2(0.0f, -85.0f));
    engine::Slider& slider = engine::DefaultControls::CreateSlider(node.object());
    Place(engine::RectTransform::On(slider.object()), Vector2(0.5f), Vector2(0.0f, -115.0f));
    engine::RectTransform::On(slider.object()).SetSizeDelta(Vector2(kNodeSize.x - 20.0f, 16.0f));
    // The slider is for display only; left interactable, it could be dragged by the player.
    slider.SetInteractable(false);
    element->m_Slider = &slider;
    // Created after the icon, name and slider so that it covers them; the clouds cover this in
    // turn, and the coming-soon text and checkmark stay on top.
    element->m_InactiveIndicator = &Panel(node.object(), "Inactive", Vector2(0.0f), kNodeSize, kInactiveColor).object();
    element->m_CloudMask = &Panel(node.object(), "Clouds", Vector2(0.0f), kNodeSize, kCloudColor).object();
    element->m_ComingSoonTxt = &TranslatedLabel(node.object(), "coming_soon", Vector2(0.5f), Vector2(0.0f));
    // Half the node less half the mark, 90 across and 105 up, fits the 40-unit square into the
    // top-right corner.
    element->m_Checkmark =
        &Panel(node.object(), "Checkmark", Vector2(kNodeSize.x / 2.0f - 20.0f, kNodeSize.y / 2.0f - 20.0f),
               Vector2(40.0f), kCheckmarkColor)
             .object();
    // Comes last, so the element already has its widgets when its first state is applied.
    element->SetMapTo(MapElementState::LOCKED);
}

// The map's close goes through the environment manager, as the map's own control.
void BuildClose(engine::Object& mapView) {
    engine::Button& close = TranslatedButton(mapView, "close", Vector2(0.5f, 0.0f), Vector2(0.0f, 200.0f));
    close.object().SetName(kMapCloseName);
    // Looked up at each press, the manager need not exist when the map is built; without one, the
    // press does nothing.
    close.onClick.Add([] {
        if (EnvironmentManager* environments = EnvironmentManager::Instance()) environments->CloseMap();
    });
}

// Development builds only: five races on, into the next environment.
void BuildNextEnvironmentControl(engine::Object& mapView) {
    // A release build gets no object under this control's name, so a search for it there finds
    // nothing.
    if (!engine::AppFolders::IsDevelopmentBuild()) return;
    engine::Button& next = engine::DefaultControls::CreateButton(mapView, "+5");
    Place(engine::RectTransform::On(next.object()), Vector2(1.0f, 0.0f), Vector2(-160.0f, 200.0f));
    next.object().SetName(kMapNextEnvironmentName);
    next.onClick.Add([] {
        if (EnvironmentManager* environments = EnvironmentManager::Instance()) {
            environments->DEBUG_IncrementEnvironment();
        }
    });
}

}  // namespace

void BuildEnvironmentMap(engine::Object& mapView) {
    for (int index = 0; index < kMapNodes; ++index) BuildNode(mapView, index);
    BuildClose(mapView);
    BuildNextEnvironmentControl(mapView);
}

}  // namespace content
