/*
 * Drives the ad slot and the add-coins button through simulated frames and checks them against a
 * recording channel. Each test builds its objects, steps the world so their components run, then
 * compares widget state with the calls the channel received. The slot is tested for its delay,
 * which counts game time, and for pairing a close with an earlier open; the button for how soon it
 * notices a ready video.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "edition/ad_names.h"
#include "edition/button_add_coin.h"
#include "edition/my_yuan_sheng_ad.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/edition/edition_fixture.h"

namespace {

class ChannelWidgetsTest : public ::testing::Test, public EditionFixture {
protected:
    // The build scope holds back waking until the function returns, so the slot already has its
    // autoOpen and delayOpen values when it wakes. Without the scope it could start with its
    // defaults.
    MyYuanShengAD& MakeSlot(bool autoOpen, float delayOpen) {
        engine::World::BuildScope build(world.world());
        engine::Object* object = engine::Object::Create("NativeAd");
        engine::RectTransform::On(*object).SetSizeDelta({300.0f, 200.0f});
        image = object->AddComponent<engine::Image>();
        auto* slot = object->AddComponent<MyYuanShengAD>();
        slot->autoOpen = autoOpen;
        slot->delayOpen = delayOpen;
        return *slot;
    }

    engine::Image* image = nullptr;
};

TEST_F(ChannelWidgetsTest, ASlotOpensByItselfAfterItsDelayOfGameTime) {
    MyYuanShengAD& slot = MakeSlot(true, 2.0f);
    world.Step();
    EXPECT_FALSE(image->enabled()) << "the channel draws the ad, not the slot";
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(3.0);
    EXPECT_FALSE(slot.isOpened) << "a paused game does not count down";

    engine::Time::SetTimeScale(1.0f);
    // The three paused seconds must not count: 1.9 s stays short of the 2 s delay, and the next
    // 0.2 s passes it.
    world.StepSeconds(1.9);
    EXPECT_FALSE(slot.isOpened);
    world.StepSeconds(0.2);
    EXPECT_TRUE(slot.isOpened);
    // The rectangle comes from the 300 by 200 size centred on the origin: -300/2 = -150 and -200/2
    // = -100.
    EXPECT_EQ(channel->calls, std::vector<std::string>{"OpenNativeAd(-150 -100 300 200, yuans)"});
}

TEST_F(ChannelWidgetsTest, ASlotClosesOnlyAnOpenAdAndClosesWhenDisabled) {
    MyYuanShengAD& slot = MakeSlot(false, 0.0f);
    world.Step(3);
    // Closing a slot that never opened must reach neither the channel nor the log.
    slot.CloseAd();
    EXPECT_TRUE(channel->calls.empty());
    EXPECT_FALSE(world.log().Contains("关闭原生广告"));

    slot.ShowAd();
    slot.object().SetActive(false);
    EXPECT_FALSE(slot.isOpened);
    EXPECT_EQ(channel->CallsTo("CloseAd"), std::vector<std::string>{"CloseAd(yuans)"});
    EXPECT_TRUE(world.log().Contains("关闭原生广告"));

    slot.object().SetActive(true);
    world.Step(3);
    EXPECT_FALSE(slot.isOpened) << "showing the screen again does not reopen the ad";
}

TEST_F(ChannelWidgetsTest, TheAddCoinsButtonFollowsTheCoinsVideoEveryFiveSecondsWithoutOfferEvents) {
    engine::Object* buttonObject = engine::Object::Create("AddCoins");
    auto* buttonImage = buttonObject->AddComponent<engine::Image>();
    auto* label = engine::Object::Create("Label", buttonObject)->AddComponent<engine::Image>();
    auto* button = buttonObject->AddComponent<ButtonAddCoin>();
    world.Step();
    EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(buttonImage->enabled());
    EXPECT_FALSE(label->enabled());

    channel->readyAds = {AdNames::Video_BuyCoin};
    // The video becomes ready just after the first check, so the button stays hidden at about 4.8
    // s and appears once 5.2 s have passed.
    world.StepSeconds(4.8);
    EXPECT_FALSE(button->IsShown());
    world.StepSeconds(0.4);
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(label->enabled());
    // Polling must not count as offering the video, so no event may be sent from these checks.
    EXPECT_TRUE(channel->CallsTo("TJCustomEvent").empty());
}

}  // namespace
