/*
 * Builds the reward track from the config rows, turns bonus points into the fill of the bar, and
 * pays out the milestones that are pressed. Init leads to BuildTotalizer, which replaces the old
 * milestones, takes their requirements as sections and sets the progress without animation. The
 * saved record supplies the collected flags during a build and is written again after each
 * progress change and each press.
 */
#include "screens/totalizer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/resource_sprites.h"
#include "flow/data_manager.h"
#include "liveops/Config/config_model_manager.h"
#include "screens/main_menu_view.h"
#include "screens/totalizer_data.h"

namespace UI::Totalizer {

namespace {

using Kestrune::UI::Totalizer::TotalizerData;
using Pelmak::Config::Model::CMReward;

constexpr int kCoinsPerParticle = 10;
constexpr int kCoinType = 0;
constexpr int kSkinType = 1;

}  // namespace

void Totalizer::Init() {
    const auto table = Pelmak::Config::ConfigModelManager::GetConfigModel<CMReward>();
    object().SetActive(true);
    // The bar measures its full width once, before the first fill shrinks it.
    if (Pelmak::UI::PonSlider* slider = sliderFill.get(); slider && !m_FillReady) {
        slider->Init();
        m_FillReady = true;
    }
    // A missing table counts as an empty one, so the old milestones are still removed and the bar
    // is emptied.
    BuildTotalizer(table ? table->Rows<CMReward>() : RewardRows{});
}

void Totalizer::BuildTotalizer(const RewardRows& rewardModel) {
    RemoveMilestones();
    // Starting from 0 means a track without milestones clamps its fill to 0 in SetProgress.
    maxProgress = 0.0f;
    engine::Object* container = milestoneContainer.get();
    for (const auto& row : rewardModel) {
        MilestoneRewardData data{row->Id(), row->Type(), row->RewardId(), row->RewardIcon()};
        // The row's PrefabId chooses the widget. A row with any other value is logged and skipped,
        // so it adds no section and takes no share of the bar.
        const engine::Prefab* prefab = row->PrefabId() == "Blue"   ? &basicMilestonePrefab
                                       : row->PrefabId() == "Gold" ? &fancyMilestonePrefab
                                                                   : nullptr;
        if (!prefab) {
            engine::Log::Warning("[Totalizer:BuildTotalizer] No setting for " + row->PrefabId());
            continue;
        }
        engine::Object* widget = engine::Instantiate(*prefab, container ? &container->transform() : nullptr);
        Milestone* milestone = widget ? widget->GetComponentInChildren<Milestone>(true) : nullptr;
        if (!milestone) continue;
        // Without a save the collected flag is not looked up and the milestone starts uncollected.
        const bool collected = TotalizerData::HasSave() && TotalizerData::GetCollected(row->Id());
        milestone->Init(collected, row->Cost(), row->Id(), std::move(data),
                        engine::ResourceSprites::Load(kIconFolder, row->RewardIcon()));
        maxProgress = std::max(maxProgress, static_cast<float>(row->Cost()));
        // The handler captures this totalizer, so a milestone must not be pressed after the
        // totalizer is gone.
        milestone->MilestoneClickOnEvent.Add([this](Milestone& pressed) { MilestoneOnMilestoneClickOnEvent(pressed); });
        milestones.emplace_back(milestone);
    }
    sections.clear();
    // Sections are absolute requirements in row order, not lengths. GetNormalizedFillAmount stops
    // at the first one that covers the points, so the rows need rising costs.
    for (const Milestone* milestone : Milestones()) sections.push_back(milestone->Requirement);
    // An empty track has no sections to share the bar: it stays empty.
    normalizedSectionLength = sections.empty() ? 0.0f : 1.0f / static_cast<float>(sections.size());
    // Makes sure a record exists before SetProgress updates the milestones.
    SaveFirstIfUnsaved();
    SetProgress(GetNormalizedFillAmount(DataManager::BonusPoints), false);
}

void Totalizer::RemoveMilestones() {
    for (const engine::Ref<Milestone>& milestone : milestones) {
        if (Milestone* old = milestone.get()) {
            // Hidden at once and gone at the end of the frame; its presses and subscription go with it.
            old->object().SetActive(false);
            engine::Destroy(&old->object());
        }
    }
    milestones.clear();
}

// A reference whose milestone was destroyed yields null and is left out. The returned pointers are
// for immediate use, since a rebuild destroys the milestones behind them.
std::vector<Milestone*> Totalizer::Milestones() const {
    std::vector<Milestone*> live;
    for (const engine::Ref<Milestone>& milestone : milestones) {
        if (Milestone* m = milestone.get()) live.push_back(m);
    }
    return live;
}

// Gives each section an equal share of the bar, however far apart the costs lie. With requirements
// 10, 30 and 60, each share is 1/3; 20 points fill the first section and half of the second, (20 -
// 10) / (30 - 10), for a fill of 0.5.
float Totalizer::GetNormalizedFillAmount(int bonusPoints) const {
    const float points = static_cast<float>(bonusPoints);
    float previous = 0.0f;
    float sum = 0.0f;
    for (int section : sections) {
        const float s = static_cast<float>(section);
        if (s >= points) {
            // A section of no length (a cost equal to the one before) is reached as soon as it is touched.
            const float share = s > previous ? (points - previous) / (s - previous) : 1.0f;
            sum += share * normalizedSectionLength;
            break;
        }
        sum += normalizedSectionLength;
        previous = s;
    }
    // Negative points produce a negative share, and adding up the shares can round slightly past
    // 1; both are brought back into range.
    return std::clamp(sum, 0.0f, 1.0f);
}

void Totalizer::SetProgress(float target, bool animate) {
    target = std::clamp(target, 0.0f, maxProgress);
    if (Pelmak::UI::PonSlider* slider = sliderFill.get()) slider->SetFill(target, animate);
    // The milestones are updated before the save, so the record is taken from a track that already
    // reflects the current points.
    for (Milestone* milestone : Milestones()) milestone->UpdateForBonusPoints();
    TotalizerData::Save(*this);
}

// Recomputes the fill from the current bonus points on a track that is already built; it does not
// reread the config.
void Totalizer::SetProgress() {
    SaveFirstIfUnsaved();
    SetProgress(GetNormalizedFillAmount(DataManager::BonusPoints), false);
}

void Totalizer::SaveFirstIfUnsaved() {
    if (!TotalizerData::HasSave()) TotalizerData::Save(*this);
}

void Totalizer::MilestoneOnMilestoneClickOnEvent(Milestone& milestone) {
    // Only an unlocked milestone pays, but the click below is reported for every press, with the
    // status as it stands after the collect.
    if (milestone.Status == Milestone::MilestoneStatus::Unlocked) Collect(milestone);
    MilestoneClick(milestone.Status);
    TotalizerData::Save(*this);
    milestone.UpdateForBonusPoints();
}

void Totalizer::Collect(Milestone& milestone) {
    engine::Log::Info("<color=magenta>[TarnTotalizer:PonTotalizerOnCollect] " + milestone.Data.Id + "</color>");
    switch (milestone.Data.Type) {
        case kSkinType:
            CollectSkin(milestone);
            break;
        case kCoinType:
            CollectCoins(milestone);
            break;
        // An unknown type pays nothing and does not reach DoCollect, which the two known types
        // call last.
        default:
            engine::Log::Warning("[PonTotalizer:Init] Dont have setting for reward type {0}", milestone.Data.Type);
            break;
    }
}

void Totalizer::CollectSkin(Milestone& milestone) {
    // RawData depends on the reward type: here it is a shop item index, while CollectCoins reads
    // it as an amount.
    const int item = milestone.Data.RawData;
    engine::Log::Info("<color=cyan>[TarnTotalizer:PonTotalizerOnReached] Give skin {0}</color>", item);
    if (SkinRewarder* shop = m_SkinRewarder.get()) {
        // The skin is granted before the popup announces it, so the popup's way into the shop
        // leads to an updated record.
        shop->RewardCharacter(item);
        shop->ShowSkinUnlockPopup(item);
    } else {
        engine::Log::Warning("[Totalizer] no skin shop to grant skin {} from", item);
    }
    milestone.DoCollect();
}

void Totalizer::CollectCoins(Milestone& milestone) {
    const int amount = milestone.Data.RawData;
    engine::Log::Info("<color=cyan>[TarnTotalizer:PonTotalizerOnReached] Give coins {0}</color>", amount);
    auto* burst = object().GetComponent<Pelmak::UI::PonCurrencyExplosion>();
    engine::RectTransform* target = coinTarget.get();
    // Fewer than ten coins fly no particle: a burst of none would never end.
    if (burst && target && amount / kCoinsPerParticle > 0) {
        // The division rounds down: 35 coins fly 3 particles, yet the balance below gains all 35.
        burst->Trigger(amount / kCoinsPerParticle, engine::RectTransform::On(milestone.object()), *target);
    }
    // The balance is credited at once and does not wait for the particles to land, so the reward
    // does not depend on the burst or its target.
    DataManager::SetGems(DataManager::Gems + amount);
    if (MainMenuView* menu = MainMenuView::Instance()) {
        // Written after the credit, so the menu shows the new total.
        if (engine::Text* coins = menu->m_CoinsText.get()) coins->SetText(std::to_string(DataManager::Gems));
    }
    milestone.DoCollect();
}

}  // namespace UI::Totalizer
