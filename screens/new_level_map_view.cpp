/*
 * Lays out the environment nodes, marks the current one and slides the column so that it comes
 * into place. UpdateMap drives the work: it sets every node from the race number, lets the current
 * node override its share, then places or scrolls the layout. Init and UpdateMap both give up
 * early when nodes or trail steps are missing, and the private helpers rely on that check instead
 * of testing the nodes again.
 */
#include "screens/new_level_map_view.h"

#include <algorithm>

#include "engine/tween/tween_controls.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "flow/data_manager.h"

namespace {

// How long the map waits before it scrolls to the new environment, and how long the scroll takes.
constexpr float kScrollDelay = 1.0f;
constexpr float kScrollSeconds = 1.0f;

}  // namespace

bool NewLevelMapView::MissingParts() const {
    const bool noNodes = m_Elements.empty();
    // An empty reference counts as a missing part too, which lets the later code dereference nodes
    // directly.
    const bool noSteps = std::any_of(m_Elements.begin(), m_Elements.end(),
                                     [](const auto& element) { return !element || element->m_trailSteps.empty(); });
    if (noNodes || noSteps) engine::Log::Error("[NewLevelMapView] the map needs its nodes, each with trail steps");
    return noNodes || noSteps;
}

void NewLevelMapView::Init(const std::vector<EnvironmentSettings>& settings) {
    if (MissingParts()) return;
    for (std::size_t i = 0; i < m_Elements.size(); ++i) {
        if (m_Elements[i]) m_Elements[i]->SetEnv(i < settings.size() ? &settings[i] : nullptr);
    }
}

void NewLevelMapView::UpdateMap(int envAmount, int currentEnv, int steps) {
    if (MissingParts()) return;
    // Keeps the remainder and the division below from using zero.
    steps = std::max(steps, 1);
    const int raceNum = DataManager::GetRaceSettings().RaceNum;
    // Goes before MarkCurrent, because it gives every reached node full progress and would wipe
    // out the current node's partial one.
    SetProgress(envAmount, currentEnv, raceNum);
    const bool hasCurrent = currentEnv >= 0 && currentEnv < static_cast<int>(m_Elements.size());
    // With 4 environments the limit is 4 × 5 - 5 = 15, so this holds from race number 16.
    const bool pastTheLast = raceNum > envAmount * kRacesPerEnvironment - kRacesPerEnvironment;
    if (hasCurrent) {
        // Past the last environment every node stays complete; the current one still gets the cursor and click.
        MarkCurrent(currentEnv, pastTheLast ? 1.0f : static_cast<float>(raceNum % steps) / static_cast<float>(steps));
    } else if (m_CurrentCursor) {
        m_CurrentCursor->object().SetActive(false);
    }
    // An index below zero is placed like the first node, although no node was marked as current.
    PlaceLayout(std::max(currentEnv, 0));
    // Nodes are listed from the bottom, so this is the top one, with no further node for its trail
    // to lead to.
    m_Elements.back()->DisableTrail();
}

void NewLevelMapView::SetProgress(int envAmount, int currentEnv, int raceNum) {
    const bool pastTheLast = raceNum > envAmount * kRacesPerEnvironment - kRacesPerEnvironment;
    for (int i = 0; i < static_cast<int>(m_Elements.size()); ++i) {
        const bool reached = pastTheLast || (i < envAmount && i <= currentEnv);
        m_Elements[i]->SetAvailable(reached, reached ? 1.0f : 0.0f);
    }
}

void NewLevelMapView::MarkCurrent(int currentEnv, float progress) {
    LevelMapElement& current = *m_Elements[currentEnv];
    current.SetAvailable(true, progress);
    current.SetAnimatedTrail(progress);
    current.SetClickAction([this] { OnCloseClicked(); });
    PutCursorOn(current);
    if (m_CurrentCursor) m_CurrentCursor->object().SetActive(true);
}

void NewLevelMapView::PutCursorOn(LevelMapElement& element) {
    if (!m_CurrentCursor || !element.m_Picture) return;
    engine::Transform& cursor = m_CurrentCursor->object().transform();
    // The cursor becomes a child of the picture and its local placement is reset, so nothing
    // carries over from the node it was on before.
    cursor.SetParent(&element.m_Picture->object().transform(), false);
    cursor.SetLocalPosition(engine::Vector3(0.0f));
    cursor.SetLocalScale(engine::Vector3(1.0f));
    cursor.SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
}

float NewLevelMapView::NodeHeight() const {
    const auto* rect = m_Elements.front()->object().GetComponent<engine::RectTransform>();
    // The first node's height stands for all of them in the layout sums.
    return rect ? rect->rect().height : 0.0f;
}

void NewLevelMapView::PlaceLayout(int currentEnv) {
    if (!m_ParentLayout) return;
    const float h = NodeHeight();
    const float b = static_cast<float>(m_ParentLayout->padding().bottom);
    engine::Transform& layout = m_ParentLayout->object().transform();
    const auto placeAt = [&layout](float y) {
        const engine::Vector3 at = layout.localPosition();
        layout.SetLocalPosition({at.x, y, 0.0f});
    };
    // An earlier scroll must end here, or it would go on moving the layout and its callback could
    // put the cursor on an outdated node.
    m_Scroll.Kill();
    const LevelMapCoordinator* coordinator = m_Coordinator.get();
    if (!coordinator || !coordinator->IsMapToShow()) {
        // The resting place. With h = 200, bottom padding 30 and currentEnv = 2 it is -(100 + 600
        // + 30) = -730.
        placeAt(-(0.5f * h + h * static_cast<float>(currentEnv + 1) + b));
        return;
    }
    // One node height short of the resting place: -530 with the same numbers. The scroll below
    // covers the remaining 200.
    placeAt(-(0.5f * h + h * static_cast<float>(currentEnv) + b));
    const bool hops = currentEnv >= 1 && currentEnv < static_cast<int>(m_Elements.size());
    // MarkCurrent has already put the cursor on the current node; it goes back one node here and
    // returns when the scroll ends. The first node has no predecessor, so there the cursor stays.
    if (hops) PutCursorOn(*m_Elements[currentEnv - 1]);
    engine::RectTransform& rect = engine::RectTransform::On(m_ParentLayout->object());
    m_Scroll = engine::Tweens::Sequence()
                   .AppendInterval(kScrollDelay)
                   .Append(engine::DOAnchorPosY(rect, rect.anchoredPosition().y - h, kScrollSeconds))
                   .AppendCallback([this, currentEnv, hops] {
                       if (hops) PutCursorOn(*m_Elements[currentEnv]);
                   });
}

void NewLevelMapView::OnCloseClicked() {
    // The coordinator's close hides only the environment map; this one goes too.
    Hide();
    if (LevelMapCoordinator* coordinator = m_Coordinator.get()) coordinator->CloseMap();
}
