#pragma once
// The vertical level map of the environments: one node an environment, locked ones under clouds, each node's
// trail showing its progress, the current node's trail growing by a step and the cursor on it. The coordinator
// keeps it, but nothing in the game opens it.

#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertical_layout_group.h"
#include "flow/base/peer_ref.h"
#include "flow/environment_settings.h"
#include "screens/level_map_coordinator.h"
#include "screens/level_map_element.h"
#include "screens/view.h"

class NewLevelMapView : public View<NewLevelMapView> {
public:
    // Races an environment lasts.
    static constexpr int kRacesPerEnvironment = 5;

    // Designer-set.
    std::vector<engine::Ref<LevelMapElement>> m_Elements;  // bottom node first
    engine::Ref<engine::VerticalLayoutGroup> m_ParentLayout;
    engine::Ref<engine::RectTransform> m_CurrentCursor;

    // Node i shows the i-th settings' picture, or its default one past them.
    void Init(const std::vector<EnvironmentSettings>& settings);
    // `steps` below 1 count as 1.
    void UpdateMap(int envAmount, int currentEnv, int steps);
    void OnCloseClicked();

private:
    void SetProgress(int envAmount, int currentEnv, int raceNum);
    void MarkCurrent(int currentEnv, float progress);
    void PlaceLayout(int currentEnv);
    void PutCursorOn(LevelMapElement& element);
    float NodeHeight() const;
    // True, with an error logged, when the designer left the nodes or a node's steps empty.
    bool MissingParts() const;

    PeerRef<LevelMapCoordinator> m_Coordinator;
    engine::Sequence m_Scroll;
};
