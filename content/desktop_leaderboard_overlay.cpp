/*
 * Shows a leaderboard's scores in a centred box over a dimmed panel. ShowList closes any earlier
 * list and builds a new one, keeping a reference to its panel; Close destroys that panel with
 * everything on it.
 */
#include "content/desktop_leaderboard_overlay.h"

#include <fmt/format.h>

#include "content/overlay_widgets.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace content {

namespace {

constexpr engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.7f};
constexpr engine::Color kTextColor{0.1f, 0.1f, 0.15f, 1.0f};
constexpr engine::Vector2 kBoxSize{800.0f, 1200.0f};
constexpr engine::Vector2 kClosePosition{0.0f, -500.0f};

}  // namespace

void DesktopLeaderboardOverlay::ShowList(const std::string& leaderboardId, const std::vector<long long>& scores) {
    Close();
    engine::Object& canvas = OverlayWidgets::Canvas(m_Canvas, "[DesktopLeaderboard]", kSortingOrder);
    engine::Object& panel = OverlayWidgets::FullScreenPanel(canvas, "Leaderboard", kDimColor).object();
    engine::Object& box = OverlayWidgets::CentredBox(panel, "List", kBoxSize).object();
    engine::Text& title = OverlayWidgets::Label(box, "Leaderboard\n" + leaderboardId, 48, kTextColor);
    title.rectTransform().SetOffsetMin({0.0f, 950.0f});
    engine::Text& list = OverlayWidgets::Label(box, ListText(scores), 44, kTextColor);
    list.rectTransform().SetOffsetMin({0.0f, 150.0f});
    list.rectTransform().SetOffsetMax({0.0f, -260.0f});
    list.SetAlignment(engine::TextAnchor::UpperCenter);
    // weak_from_this gives an empty pointer unless a shared_ptr owns the overlay, and the button
    // would then close nothing.
    OverlayWidgets::Button(box, "Close", kClosePosition, [overlay = weak_from_this()] {
        if (auto alive = overlay.lock()) alive->Close();
    });
    m_List = &panel;
}

void DesktopLeaderboardOverlay::Close() {
    if (m_List) engine::Destroy(m_List.get());
    // Cleared at once, so IsShown turns false right away and a second Close destroys nothing.
    m_List.reset();
}

std::string DesktopLeaderboardOverlay::ListText(const std::vector<long long>& scores) {
    if (scores.empty()) return "No scores yet";
    std::string text;
    // Places count from 1 in the order given, with no sorting here: 900 then 750 become places 1
    // and 2.
    for (std::size_t i = 0; i < scores.size(); ++i) text += fmt::format("{}.   {}\n", i + 1, scores[i]);
    return text;
}

}  // namespace content
