/*
 * Derives a milestone's state from the saved bonus points and its collected flag, then switches
 * the widget's objects to match. Init fills in the data and leaves Status and the state objects
 * alone, so UpdateForBonusPoints has to follow before the look is right. A press is only passed on
 * through the event, and whoever listens decides what it does.
 */
#include "screens/milestone.h"

#include "engine/core/log.h"
#include "flow/base/optional_object.h"
#include "flow/data_manager.h"

namespace UI::Totalizer {

void Milestone::Init(bool isCollected, int requirement, std::string milestoneId, MilestoneRewardData data,
                     engine::SpritePtr sprite) {
    // The pulse has to be looked up first, since StopPulse works through this reference.
    m_Pulse = object().GetComponentInChildren<Pelmak::UI::PonPulse>(true);
    StopPulse();
    if (engine::Image* icon = bigIcon.get()) icon->SetSprite(std::move(sprite));
    Collected = isCollected;
    MilestoneId = std::move(milestoneId);
    Requirement = requirement;
    Data = std::move(data);
    if (engine::Text* label = text.get()) label->SetText(std::to_string(requirement));
}

void Milestone::DidPressMe() {
    engine::Log::Info("<color=yellow>[Milestone:DidPressMe] </color>");
    MilestoneClickOnEvent(*this);
}

void Milestone::UpdateForBonusPoints() {
    // Reaching the requirement exactly is enough: at 50 points a requirement of 50 is no longer
    // locked. The points are tested before the collected flag.
    if (DataManager::BonusPoints < Requirement) {
        Status = MilestoneStatus::Locked;
    } else {
        Status = Collected ? MilestoneStatus::Collected : MilestoneStatus::Unlocked;
    }
    SetActiveIfPresent(locked, false);
    SetActiveIfPresent(unlocked, false);
    SetActiveIfPresent(collected, false);
    switch (Status) {
        case MilestoneStatus::Collected:
            SetActiveIfPresent(collected, true);
            if (engine::Image* icon = smallIcon.get()) icon->object().SetActive(false);
            if (engine::Text* label = text.get()) label->object().SetActive(false);
            StopPulse();
            break;
        case MilestoneStatus::Unlocked:
            SetActiveIfPresent(unlocked, true);
            if (Pelmak::UI::PonPulse* pulse = m_Pulse.get()) pulse->SetEnabled(true);
            break;
        case MilestoneStatus::Locked:
            SetActiveIfPresent(locked, true);
            StopPulse();
            break;
    }
}

void Milestone::DoCollect() {
    // Changes the state alone; the objects follow at the next UpdateForBonusPoints, which works
    // Status out again from this flag.
    Collected = true;
    Status = MilestoneStatus::Collected;
}

// Disabling the pulse stops its motion and puts the widget back as it was.
void Milestone::StopPulse() {
    if (Pelmak::UI::PonPulse* pulse = m_Pulse.get()) pulse->SetEnabled(false);
}

}  // namespace UI::Totalizer
