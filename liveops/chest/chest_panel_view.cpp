/*
 * Runs one opening of the chest panel, from Init to OnComplete. Init clears the previous opening,
 * then builds the counters, key icons and click handlers. Each accepted click draws a prize from
 * the shared pool, spends a key, opens the button and then decides whether to offer the video or
 * the close button. Closing fills the remaining buttons from what is left in the pool, waits, and
 * reports only the prizes that were paid for with keys.
 */
#include "liveops/chest/chest_panel_view.h"

#include <algorithm>

#include "edition/ad_names.h"
#include "edition/halvex.h"
#include "edition/my_ad.h"
#include "engine/core/object.h"
#include "liveops/support/random_utils.h"

namespace Pelmak::Chest {

namespace {

void SetShown(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Registered before it hides, as a hidden panel is not found.
void ChestPanelView::Awake() {
    Instance();
    object().SetActive(false);
}

void ChestPanelView::Init(int keys, std::vector<ChestCurrencyPtr> chestCurrencies, ChestList chests,
                          ChestCurrencyPtr topCurrency) {
    m_Keys = keys;
    m_ChestCurrencies = std::move(chestCurrencies);
    // A null pool becomes an empty one, so later code can dereference it unchecked. Otherwise the
    // opener's own list is used, and its prizes disappear from it as they are drawn.
    m_Chests = chests ? std::move(chests) : std::make_shared<std::vector<ChestPtr>>();
    m_TopCurrency = std::move(topCurrency);
    m_RVCount = 0;
    // Must come before the counters and key icons are built, as it destroys those of the previous
    // opening and empties the maps and lists.
    ClearOpening();
    if (m_TopCurrency && topImage) topImage->SetSprite(m_TopCurrency->ChestSprite());
    SetShown(topPrize, m_TopCurrency != nullptr);
    MakeCounters();
    AddKeyIcons(m_Keys);
    BindButtons();
    RefreshButtons();
    SetShown(rvButton, false);
    SetShown(keyRow, true);
    SetShown(closeButton, false);
    SetShown(keyText, true);
    if (currencyExplosion) currencyExplosion->Stop();
}

void ChestPanelView::ClearOpening() {
    for (const auto& [currency, view] : m_ChestCurrencyViews) {
        if (view) engine::Destroy(&view->object());
    }
    for (const auto& icon : m_KeyIcons) {
        if (icon) engine::Destroy(icon.get());
    }
    m_ChestCurrencyViews.clear();
    m_ChestCurrencyAmounts.clear();
    m_KeyIcons.clear();
    m_RewardedChests.clear();
}

void ChestPanelView::MakeCounters() {
    for (const ChestCurrencyPtr& currency : m_ChestCurrencies) {
        // Only summed currencies get a counter; a skin, say, is just shown on its chest.
        if (!currency || !currency->IsConsumable()) continue;
        engine::Object* counter =
            engine::Instantiate(counterTemplate, counterParent ? &counterParent->transform() : nullptr);
        auto* view = counter ? counter->GetComponent<ChestCurrencyView>() : nullptr;
        if (!view) continue;
        view->Init(currency->CollectSprite());
        m_ChestCurrencyViews[currency] = view;
        // Set together with the view, so a currency has either both entries or neither, which
        // FlyPrize relies on.
        m_ChestCurrencyAmounts[currency] = 0;
    }
}

void ChestPanelView::AddKeyIcons(int count) {
    engine::Transform* parent = keyRow ? &keyRow->transform() : nullptr;
    for (int i = 0; i < count; ++i) {
        if (engine::Object* icon = engine::Instantiate(keyTemplate, parent)) m_KeyIcons.push_back(icon);
    }
}

// Prize i goes with button i, so only as many buttons as the pool holds prizes are bound; every button closes
// again, so an unbound one shows nothing of an earlier opening.
void ChestPanelView::BindButtons() {
    // Keeps the handler ids of an earlier Init, so they can be removed below.
    m_ClickHandlers.resize(chestItemViews.size(), 0);
    // With 6 prizes and 9 buttons, 6 are bound. The count stays fixed while the pool shrinks with
    // each draw.
    m_BoundCount = std::min(m_Chests->size(), chestItemViews.size());
    engine::Ref<ChestPanelView> self = this;
    for (std::size_t i = 0; i < chestItemViews.size(); ++i) {
        ChestItemView* button = chestItemViews[i].get();
        if (!button) continue;
        // Without this, a second opening would leave the old handler in place and one click would
        // run OnChestClick twice.
        button->OnClick.Remove(m_ClickHandlers[i]);
        m_ClickHandlers[i] = 0;
        if (i < m_BoundCount) {
            m_ClickHandlers[i] = button->OnClick.Add([self](ChestItemView& clicked) {
                if (self) self->OnChestClick(clicked);
            });
        }
        button->Init(static_cast<int>(i));
    }
}

void ChestPanelView::RefreshButtons() {
    for (const auto& button : chestItemViews) {
        if (!button) continue;
        if (m_Keys > 0 && !button->Opened()) {
            button->Enable();
        } else {
            button->Disable();
        }
    }
}

void ChestPanelView::OnChestClick(ChestItemView& chestItemView) {
    if (m_Keys <= 0 || chestItemView.Opened() || m_Chests->empty()) return;
    std::vector<float> weights;
    float total = 0.0f;
    for (const ChestPtr& chest : *m_Chests) {
        weights.push_back(chest->Weight);
        total += chest->Weight;
    }
    // The weights are in the pool's order, and their sum goes along with them.
    const auto drawn = Pelmak::Util::RandomUtils::BiasedRandomListItem(*m_Chests, weights, total);
    if (!drawn) return;
    const ChestPtr prize = *drawn;
    // Found by pointer, so another prize with the same currency and value stays in the pool.
    m_Chests->erase(std::ranges::find(*m_Chests, prize));
    if (prize->Currency()->IsConsumable()) FlyPrize(*prize, chestItemView);
    // The key is spent and the chest opened before RefreshButtons and OfferWayOut, since both
    // judge by the key count and the opened state.
    SpendKey();
    chestItemView.Open(*prize);
    m_RewardedChests.push_back(prize);
    RefreshButtons();
    OfferWayOut();
}

void ChestPanelView::FlyPrize(const Chest& prize, ChestItemView& from) {
    const ChestCurrencyPtr& currency = prize.Currency();
    const auto amount = m_ChestCurrencyAmounts.find(currency);
    if (amount == m_ChestCurrencyAmounts.end()) return;  // a currency the opener did not list has no counter
    // The total rises at once, without waiting for the flight to end, and even when nothing can
    // fly.
    amount->second += prize.Value;
    ChestCurrencyView* counter = m_ChestCurrencyViews[currency].get();
    if (!counter) return;
    counter->SetAmount(amount->second);
    engine::RectTransform* source = from.RewardIconImageRectTransform();
    engine::RectTransform* target = counter->IconImageRectTransform();
    if (!currencyExplosion || !source || !target) return;
    currencyExplosion->SetSprite(currency->CollectSprite());
    // The id is known only after Add returns, yet the handler needs it to remove itself, so both
    // share it on the heap. Without the removal, each flight would leave one more handler behind.
    auto handler = std::make_shared<engine::EventHandlerId>();
    engine::Ref<Pelmak::UI::PonCurrencyExplosion> explosion = currencyExplosion;
    *handler = currencyExplosion->ExplosionComplete.Add([explosion, handler](Pelmak::UI::PonCurrencyExplosion&) {
        if (explosion) explosion->ExplosionComplete.Remove(*handler);
    });
    // A prize of 200 adds 200 to the counter but flies only 50 particles; a prize of 20 flies 20.
    currencyExplosion->Trigger(std::min(prize.Value, kMaxParticles), *source, *target);
}

void ChestPanelView::SpendKey() {
    --m_Keys;
    // There can be fewer icons than keys, as an icon that could not be built was not added.
    if (m_KeyIcons.empty()) return;
    if (m_KeyIcons.back()) engine::Destroy(m_KeyIcons.back().get());
    m_KeyIcons.pop_back();
}

bool ChestPanelView::AnyBoundChestClosed() const {
    for (std::size_t i = 0; i < m_BoundCount; ++i) {
        if (chestItemViews[i] && !chestItemViews[i]->Opened()) return true;
    }
    return false;
}

void ChestPanelView::OfferWayOut() {
    // Play goes on while there is both a key and a bound chest to spend it on.
    if (m_Keys > 0 && AnyBoundChestClosed()) return;
    // The video is offered only if more keys would be of use, none was watched in this opening,
    // and one is ready. The close button appears either way, so the player can decline.
    if (m_Keys <= 0 && m_RVCount <= 0 && AnyBoundChestClosed() && MyAD::IsVideoReady(AdNames::Video_Chest, false)) {
        SetShown(keyRow, false);
        SetShown(rvButton, true);
    }
    SetShown(keyText, false);
    SetShown(closeButton, true);
}

void ChestPanelView::OnRVButtonClick() {
    engine::Ref<ChestPanelView> self = this;
    // The answer may come after the panel is gone, hence the checked reference instead of a plain
    // this.
    Halvex::ShowRewardedVideo(AdNames::Video_Chest, [self](bool watched) {
        // An unfinished video changes nothing, so the offer stays up and can be tried again.
        if (!self || !watched) return;
        // Counted per opening, as Init sets it back to zero; from 0 keys the player goes to 3, and
        // the next time they run out only closing is left.
        ++self->m_RVCount;
        self->m_Keys += kExtraKeys;
        self->AddKeyIcons(kExtraKeys);
        self->RefreshButtons();
        SetShown(self->rvButton, false);
        SetShown(self->keyRow, true);
        SetShown(self->closeButton, false);
        SetShown(self->keyText, true);
        self->OfferWayOut();
    });
}

void ChestPanelView::OnCloseButtonClick() {
    // Both buttons go first, so a second press cannot start another close during the wait.
    SetShown(rvButton, false);
    SetShown(closeButton, false);
    Reveal();
    StartCoroutine(CloseAfterWait());
}

void ChestPanelView::Reveal() {
    for (const auto& button : chestItemViews) {
        if (!button || button->Opened()) continue;
        if (m_Chests->empty()) return;
        // Taken from the end of the pool, without weights and without entering m_RewardedChests,
        // so these prizes are shown but not won. Buttons beyond the pool's size stay closed.
        const ChestPtr prize = m_Chests->back();
        m_Chests->pop_back();
        button->Open(*prize);
    }
}

engine::Routine ChestPanelView::CloseAfterWait() {
    co_await engine::WaitRealSeconds(kCloseSeconds);
    if (currencyExplosion) currencyExplosion->Stop();
    // Listeners get the rewards before the panel hides; the list itself lasts until the next Init
    // clears it.
    OnComplete.Invoke(m_RewardedChests);
    object().SetActive(false);
}

ChestCurrencyView* ChestPanelView::CounterOf(const ChestCurrencyPtr& currency) const {
    // The key is the pointer, so a different currency object with the same sprites finds no
    // counter.
    const auto view = m_ChestCurrencyViews.find(currency);
    return view == m_ChestCurrencyViews.end() ? nullptr : view->second.get();
}

int ChestPanelView::AmountOf(const ChestCurrencyPtr& currency) const {
    const auto amount = m_ChestCurrencyAmounts.find(currency);
    // Zero also stands for a currency without a counter, not just for one with nothing won yet.
    return amount == m_ChestCurrencyAmounts.end() ? 0 : amount->second;
}

}  // namespace Pelmak::Chest
