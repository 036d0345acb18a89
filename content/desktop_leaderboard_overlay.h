#pragma once
// The desktop game service's leaderboard in a window: the best scores as a list over the game, closed by
// its button.

#include <memory>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/platform/leaderboard_presenter.h"

namespace content {

// Held by shared_ptr: its close button keeps only a weak hold on it.
class DesktopLeaderboardOverlay final : public engine::LeaderboardPresenter,
                                        public std::enable_shared_from_this<DesktopLeaderboardOverlay> {
public:
    static constexpr int kSortingOrder = 950;

    void ShowList(const std::string& leaderboardId, const std::vector<long long>& scores) override;
    void Close();
    bool IsShown() const { return static_cast<bool>(m_List); }

private:
    static std::string ListText(const std::vector<long long>& scores);

    engine::Ref<engine::Object> m_Canvas;
    engine::Ref<engine::Object> m_List;
};

}  // namespace content
