#pragma once
// The key-and-chest panel: the player spends keys to open chest buttons, each revealing a prize drawn by weight
// from the opener's pool; coins fly to their counter. Out of keys, one rewarded video an opening grants three
// more. Closing reveals what the unopened chests held and reports the prizes opened with keys to the opener.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "flow/base/singleton_mb.h"
#include "liveops/chest/chest.h"
#include "liveops/chest/chest_currency_view.h"
#include "liveops/chest/chest_item_view.h"
#include "uikit/pon_currency_explosion.h"

namespace Pelmak::Chest {

class ChestPanelView : public SingletonMB<ChestPanelView> {
public:
    using OnCompleteEventHandler = void(const std::vector<ChestPtr>& rewardedChests);
    engine::Event<OnCompleteEventHandler> OnComplete;

    static constexpr int kExtraKeys = 3;
    static constexpr int kMaxParticles = 50;
    static constexpr double kCloseSeconds = 1.5;

    engine::SpritePtr currencyChestSprite;
    engine::SpritePtr currencyCollectSprite;
    // The templates are built under their parents: counters beside the top prize, key icons in the key row.
    engine::Prefab counterTemplate;
    engine::Ref<engine::Object> counterParent;
    engine::Prefab keyTemplate;
    engine::Ref<engine::Object> keyRow;
    engine::Ref<engine::Object> topPrize;
    engine::Ref<engine::Image> topImage;
    std::vector<engine::Ref<ChestItemView>> chestItemViews;
    engine::Ref<engine::Object> keyText;
    engine::Ref<engine::Object> rvButton;
    engine::Ref<engine::Object> closeButton;
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> currencyExplosion;

    const engine::SpritePtr& CurrencyChestSprite() const { return currencyChestSprite; }
    const engine::SpritePtr& CurrencyCollectSprite() const { return currencyCollectSprite; }

    void Init(int keys, std::vector<ChestCurrencyPtr> chestCurrencies, ChestList chests, ChestCurrencyPtr topCurrency);
    void OnRVButtonClick();
    void OnCloseButtonClick();

    int keys() const { return m_Keys; }
    // The prizes still in the pool.
    const ChestList& chests() const { return m_Chests; }
    const std::vector<ChestPtr>& rewardedChests() const { return m_RewardedChests; }
    ChestCurrencyView* CounterOf(const ChestCurrencyPtr& currency) const;
    int AmountOf(const ChestCurrencyPtr& currency) const;
    std::size_t KeyIconCount() const { return m_KeyIcons.size(); }

protected:
    void Awake() override;

private:
    void ClearOpening();
    void MakeCounters();
    void AddKeyIcons(int count);
    void BindButtons();
    void RefreshButtons();
    void OnChestClick(ChestItemView& chestItemView);
    void FlyPrize(const Chest& prize, ChestItemView& from);
    void SpendKey();
    // Keys at zero, or none of the bound chests left to open: the close button, and the video when it may help.
    void OfferWayOut();
    bool AnyBoundChestClosed() const;
    void Reveal();
    engine::Routine CloseAfterWait();

    int m_Keys = 0;
    int m_RVCount = 0;
    std::size_t m_BoundCount = 0;
    std::vector<ChestCurrencyPtr> m_ChestCurrencies;
    ChestList m_Chests;
    ChestCurrencyPtr m_TopCurrency;
    std::map<ChestCurrencyPtr, engine::Ref<ChestCurrencyView>> m_ChestCurrencyViews;
    std::map<ChestCurrencyPtr, int> m_ChestCurrencyAmounts;
    std::vector<engine::Ref<engine::Object>> m_KeyIcons;
    std::vector<ChestPtr> m_RewardedChests;
    std::vector<engine::EventHandlerId> m_ClickHandlers;
};

}  // namespace Pelmak::Chest
