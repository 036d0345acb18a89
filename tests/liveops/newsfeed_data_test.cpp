/*
 * Follows the newsfeed from its settings through its list to titles, actions and images, with
 * local servers, closed ports and prepared cache files as sources. The settings carry the version
 * and the address of the list, so a test loads them before the list. Lists are cached per version
 * and images per version, item and type, and much of the checking is about which of these files
 * exist afterwards. The expected events are counted by the fixture, and Restart begins afresh
 * where one test runs several loads.
 */
#include <gtest/gtest.h>

#include "engine/platform/app_folders.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "liveops/Newsfeed/newsfeed_config_manager.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/Newsfeed/newsfeed_utils.h"
#include "liveops/support/coroutine_manager.h"
#include "newsfeed_fixture.h"

namespace {

using namespace liveops_testing;
using engine::Files;
using engine::LogLevel;
using Pelmak::Newsfeed::ActionType;
using Pelmak::Newsfeed::NewsfeedConfigManager;
using Pelmak::Newsfeed::NewsfeedManager;
using Pelmak::Newsfeed::NewsfeedUtils;
using Pelmak::Newsfeed::NewsModel;
using Pelmak::Newsfeed::TextureType;

// The world's clock stands at 2026-05-10 12:00 UTC.
constexpr const char* kLongAgo = "2026-01-01T00:00:00Z";
// Together with kLongAgo this makes a window around the clock, so an item with both dates is
// active.
constexpr const char* kFarAhead = "2027-01-01T00:00:00Z";

std::string SilentAddress(const engine::testing::SilentSocket& silent) {
    return "http://127.0.0.1:" + std::to_string(silent.port());
}

// A missing file and an empty one both read as an empty text here.
std::string CachedSettings() { return Files::ReadText(NewsfeedUtils::GetCachedConfigFileUri()).value_or(""); }

using NewsfeedSettingsTest = NewsfeedTest;

TEST_F(NewsfeedSettingsTest, AssetSwitchedOffEndsAtOnceWithoutARequest) {
    WritePackaged("Resources/NewsfeedAdminModel.json", NewsfeedAdminJson(kClosedPort, kClosedPort, false));
    NewsfeedConfigManager::Init();
    // No frame is stepped between Init and this check, so the event has to come from inside the
    // call. The feed counts as initialised although it is switched off, unlike when no source
    // could be reached.
    EXPECT_EQ(settingsInits, 1);
    EXPECT_FALSE(NewsfeedConfigManager::Enabled());
    EXPECT_TRUE(NewsfeedConfigManager::Initialised());
    EXPECT_EQ(m_World.log().Count(LogLevel::Info, "loading remote newsfeed config"), 0);
}

TEST_F(NewsfeedSettingsTest, HangingAddressFallsBackToTheObjectStoreOverTls) {
    engine::testing::SilentSocket silent;
    ObjectStorePeer store;
    ASSERT_TRUE(store.running());
    const std::string settings = SettingsJson(1, "https://example.invalid/list.dat");
    // The object lands in the default bucket "bucket", so its path is
    // bucket/newsfeed/newsfeed.dat. That is what /{0}/{2}/newsfeed.dat must expand to, with {0}
    // the bucket and {2} the word newsfeed.
    ASSERT_EQ(store.Put("newsfeed/newsfeed.dat", Block(settings)), 200);
    ASSERT_TRUE(
        LoadSettings(SilentAddress(silent) + "/{0}/{2}/newsfeed.dat", store.Address() + "/{0}/{2}/newsfeed.dat"));
    // A further step after the end, so that a second event from the abandoned first address would
    // show in the count.
    m_World.Step(3);
    EXPECT_EQ(settingsInits, 1);
    EXPECT_TRUE(settingsErrors.empty());
    EXPECT_TRUE(NewsfeedConfigManager::Enabled());
    EXPECT_EQ(NewsfeedConfigManager::NewsfeedFileURL(), "https://example.invalid/list.dat");
    // The cache must hold the unpacked text, not the block that was downloaded.
    EXPECT_EQ(CachedSettings(), settings);
}

TEST_F(NewsfeedSettingsTest, NoAddressAndNoCacheEndsSwitchedOff) {
    ASSERT_TRUE(LoadSettings(std::string(kClosedPort) + "/a", std::string(kClosedPort) + "/b"));
    // Having nothing to load still ends in OnInit, not OnError; only Enabled and Initialised tell
    // that no settings are in use.
    EXPECT_EQ(settingsInits, 1);
    EXPECT_FALSE(NewsfeedConfigManager::Enabled());
    EXPECT_FALSE(NewsfeedConfigManager::Initialised());
    EXPECT_EQ(m_World.log().Count(LogLevel::Warning, "no cached newsfeed config file found"), 1);
}

TEST_F(NewsfeedSettingsTest, BadDownloadsLeaveAGoodCacheToServe) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    // The two bad files fail in different ways: this one is cut off in the middle of a word, the
    // next is proper JSON with a text where the version number belongs.
    web.Put("bucket/newsfeed/newsfeed.dat", Block("{\"Enabled\": tru"));
    web.Put("bucket/newsfeed/fallback.dat", Block(R"({"Version": "three"})"));
    const std::string good = SettingsJson(4, "http://x/list.dat");
    Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), good);
    ASSERT_TRUE(LoadSettings(web.Address() + "/{0}/{2}/newsfeed.dat", web.Address() + "/{0}/{2}/fallback.dat"));
    EXPECT_EQ(settingsInits, 1);
    EXPECT_EQ(NewsfeedConfigManager::Version(), 4);
    // Neither bad download may overwrite the cached copy, or version 4 would be lost. The two
    // logged errors show that both addresses were tried before the cache was used.
    EXPECT_EQ(CachedSettings(), good);
    EXPECT_EQ(m_World.log().Count(LogLevel::Error, "there was an error trying to serialize JSON string"), 2);
}

TEST_F(NewsfeedSettingsTest, UnusableCacheEndsInOnError) {
    // An empty file and a JSON array in place of an object. Both files exist, and that is the
    // difference from a missing cache, which ends in OnInit instead.
    for (const auto& [cache, error] : {std::pair{"", "null or empty cache newsfeed config data"},
                                       std::pair{"[1, 2]", "error processing newsfeed config data"}}) {
        // Clears what the previous round left, since the errors are compared as a whole list and a
        // leftover entry would fail the second round.
        Restart();
        Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), std::string_view(cache));
        ASSERT_TRUE(LoadSettings(std::string(kClosedPort) + "/a", std::string(kClosedPort) + "/b"));
        EXPECT_EQ(settingsErrors, std::vector<std::string>{error});
        EXPECT_FALSE(NewsfeedConfigManager::Enabled());
        EXPECT_FALSE(NewsfeedConfigManager::Initialised());
    }
}

TEST_F(NewsfeedSettingsTest, NewVersionDeletesTheOldFolderOnlyOnceItsListIsCached) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    const std::string list = ListJson("http://x", {NewsJson(1, kLongAgo, kFarAhead)});
    web.Put("bucket/newsfeed/newsfeed.dat", Block(SettingsJson(3, web.Address() + "/list3.dat")));
    web.Put("list3.dat", Block(list));
    // Version 2 is the one last used. The settings bring 3, so 2 becomes the version to delete,
    // and the image below stands for its old files.
    engine::Preferences::SetInt("newsfeed:version", 2);
    const auto oldImage = NewsfeedUtils::GetCachedImageFileUri(2, 1, TextureType::Thumb);
    Files::WriteAtomic(oldImage, std::string_view("old"));

    ASSERT_TRUE(LoadSettings(web.Address() + "/{0}/{2}/newsfeed.dat"));
    EXPECT_EQ(NewsfeedConfigManager::Version(), 3);
    EXPECT_EQ(NewsfeedConfigManager::DeleteVersion(), 2);
    // The new version is saved as soon as the settings are in, before its list has been fetched.
    EXPECT_EQ(engine::Preferences::GetInt("newsfeed:version"), 3);
    // The old folder has to outlive the settings load, so that a failed list download does not
    // cost the old files as well.
    EXPECT_TRUE(Files::Exists(oldImage)) << "deleted before the new list was there";

    ASSERT_TRUE(LoadList());
    EXPECT_TRUE(NewsfeedManager::Initialised());
    EXPECT_EQ(Files::ReadText(NewsfeedUtils::GetCachedNewsfeedFileUri(3)), list);
    // With list 3 written to the cache the whole folder of version 2 goes, and the static folder
    // for the images of version 3 is in place.
    EXPECT_FALSE(Files::Exists(NewsfeedUtils::GetCacheNewsfeedPath(2)));
    EXPECT_TRUE(Files::Exists(NewsfeedUtils::GetCacheNewsfeedStaticPath(3)));
}

TEST_F(NewsfeedSettingsTest, FirstVersionDeletesNothing) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    web.Put("bucket/newsfeed/newsfeed.dat", Block(SettingsJson(1, web.Address() + "/list1.dat")));
    web.Put("list1.dat", Block(ListJson("http://x", {})));
    // No version was saved, so the previous one reads as 0, which here means nothing to delete.
    // The file sits in the folder that version 0 would have and would vanish if 0 were taken for a
    // real version.
    const auto unrelated = NewsfeedUtils::GetCacheNewsfeedPath(0) / "keep.txt";
    Files::WriteAtomic(unrelated, std::string_view("kept"));
    ASSERT_TRUE(LoadSettings(web.Address() + "/{0}/{2}/newsfeed.dat"));
    EXPECT_EQ(NewsfeedConfigManager::DeleteVersion(), 0);
    ASSERT_TRUE(LoadList());
    EXPECT_TRUE(Files::Exists(unrelated));
}

class NewsfeedListTest : public NewsfeedTest {
protected:
    // The settings of `version` from the cache, the list already cached: no peer needed.
    bool LoadCachedList(const std::string& list, int version = 1) {
        // Both settings addresses are closed ports, so the cached settings are used. The saved
        // version equals theirs, so the load is not a change of version, and the list is read from
        // the file written under that same version.
        Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), SettingsJson(version, kClosedPort));
        Files::WriteAtomic(NewsfeedUtils::GetCachedNewsfeedFileUri(version), list);
        engine::Preferences::SetInt("newsfeed:version", version);
        return LoadSettings(std::string(kClosedPort) + "/a", std::string(kClosedPort) + "/b") && LoadList();
    }
};

TEST_F(NewsfeedListTest, PinnedNewestFirstThenTheRestNewestFirst) {
    const std::string list = ListJson("http://x", {NewsJson(1, "2026-05-01T00:00:00Z", kFarAhead, true),   // A
                                                   NewsJson(2, "2026-05-03T00:00:00Z", kFarAhead, false),  // B
                                                   NewsJson(3, "2026-05-02T00:00:00", kFarAhead, true),    // C
                                                   NewsJson(4, kLongAgo, "2026-05-09T00:00:00Z"),          // D
                                                   NewsJson(5, "2026-05-10T12:00:00Z", kFarAhead)});       // starts now
    // A and C are pinned and C is newer, so 3 comes before 1. B is the newest of the three but not
    // pinned, so it comes last. D ended the day before, and item 5 starts at exactly 12:00 and
    // does not count as started yet.
    ASSERT_TRUE(LoadCachedList(list));
    EXPECT_EQ(listInits, 1);
    EXPECT_TRUE(NewsfeedManager::Initialised());
    EXPECT_EQ(NewsIds(), (std::vector<int>{3, 1, 2}));
    // The unread count is raised once, with the three items that remain after filtering.
    EXPECT_EQ(roosterCounts, std::vector<int>{3});
    EXPECT_EQ(m_World.log().Count(LogLevel::Info, "newsPinned: 2, newsNotPinned: 1, newsSortedList: 3, news: 3"), 1);
}

TEST_F(NewsfeedListTest, ZoneLessDatesAreUtcWhateverTheDeviceZone) {
    // The clock is at 12:00 UTC, inside 11:00 to 13:00. Read as local time at +8 the window would
    // be 03:00 to 05:00 UTC, and the item would be missing.
    m_World.clock().SetUtcOffset(std::chrono::hours(8));  // local 20:00
    ASSERT_TRUE(LoadCachedList(ListJson("http://x", {NewsJson(1, "2026-05-10T11:00:00", "2026-05-10T13:00:00")})));
    EXPECT_EQ(NewsIds(), std::vector<int>{1});
}

TEST_F(NewsfeedListTest, OneUnreadableDateFailsTheListAndDeletesItsCache) {
    // Once a start that is no date, once an empty end. The good item beside it does not save the
    // list, as a single bad date rejects the whole document.
    for (const std::string bad : {NewsJson(2, "tomorrow", kFarAhead), NewsJson(2, kLongAgo, "")}) {
        Restart();
        ASSERT_TRUE(LoadCachedList(ListJson("http://x", {NewsJson(1, kLongAgo, kFarAhead), bad})));
        // A rejected list still ends in OnInit, so listeners have to look at Initialised. The file
        // is deleted, and a later load cannot meet the same bad copy again.
        EXPECT_EQ(listInits, 1);
        EXPECT_FALSE(NewsfeedManager::Initialised());
        EXPECT_TRUE(NewsfeedManager::News().empty());
        EXPECT_FALSE(Files::Exists(NewsfeedUtils::GetCachedNewsfeedFileUri(1)));
    }
}

TEST_F(NewsfeedListTest, ReadItemsAreNotCountedAndReadingCountsDown) {
    // This preference marks item 2 as read, so only item 1 is left to count.
    engine::Preferences::SetInt("news:2", 1);
    ASSERT_TRUE(
        LoadCachedList(ListJson("http://x", {NewsJson(1, kLongAgo, kFarAhead), NewsJson(2, kLongAgo, kFarAhead)})));
    EXPECT_EQ(NewsfeedManager::RoosterNewsCount(), 1);
    // The count is worked out anew and not added to, so it stays 1.
    NewsfeedManager::Init();  // the same list again, as after a scene load
    EXPECT_EQ(NewsfeedManager::RoosterNewsCount(), 1);
    NewsfeedManager::ConsumeRooster();
    // The second call finds the count at 0 and leaves it there without an event. The three entries
    // below come from the load, the repeated Init and the first of these calls.
    NewsfeedManager::ConsumeRooster();
    EXPECT_EQ(NewsfeedManager::RoosterNewsCount(), 0);
    EXPECT_EQ(roosterCounts, (std::vector<int>{1, 1, 0}));
}

TEST_F(NewsfeedListTest, DownloadOutcomes) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    // An empty body with a success status, as opposed to missing.dat, which is never put there and
    // gives a 404.
    web.Put("empty.dat", {});
    web.Put("good.dat", Block(ListJson("http://x", {NewsJson(7, kLongAgo, kFarAhead)})));
    struct Case {
        std::string file;
        int inits;
        std::vector<std::string> errors;
        bool initialised;
    };
    // A missing file ends in OnInit without a list, an empty body ends in OnError without OnInit,
    // and a good block ends in OnInit with the list in use. Only the last may leave a cached file,
    // so one flag serves both final checks.
    for (const Case& c :
         {Case{"missing.dat", 1, {}, false}, Case{"empty.dat", 0, {"null or empty remote newsfeed"}, false},
          Case{"good.dat", 1, {}, true}}) {
        SCOPED_TRACE(c.file);
        Restart();
        // The settings come from the cache and only name the list address, so the list request is
        // the one that varies between rounds.
        Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), SettingsJson(1, web.Address() + "/" + c.file));
        ASSERT_TRUE(LoadSettings(std::string(kClosedPort) + "/a", std::string(kClosedPort) + "/b"));
        ASSERT_TRUE(LoadList());
        EXPECT_EQ(listInits, c.inits);
        EXPECT_EQ(listErrors, c.errors);
        EXPECT_EQ(NewsfeedManager::Initialised(), c.initialised);
        EXPECT_EQ(Files::Exists(NewsfeedUtils::GetCachedNewsfeedFileUri(1)), c.initialised);
    }
}

TEST_F(NewsfeedListTest, TitlesInTheDeviceLanguageFallBackToEnglish) {
    NewsModel news;
    // The first entry is English and serves as the fallback for an empty title. Contents has a
    // single entry, so a language whose place lies beyond the end of the list has to fall back
    // too.
    news.Titles = {"Hello", "", "Bonjour"};
    news.Contents = {"Text"};
    for (const auto& [locale, title] : {std::pair{"fr_FR.UTF-8", "Bonjour"}, std::pair{"zh_CN.UTF-8", "Hello"},
                                        std::pair{"es_ES.UTF-8", "Hello"}, std::pair{"nl_NL.UTF-8", "Hello"}}) {
        // Only LC_ALL gets an answer and other names count as unset, so the language settings of
        // the machine running the test have no influence.
        engine::Environment::Use([locale](const std::string& name) -> std::optional<std::string> {
            if (name == "LC_ALL") return std::string(locale);
            return std::nullopt;
        });
        EXPECT_EQ(NewsfeedManager::GetNewsTitle(news), title) << locale;
        EXPECT_EQ(NewsfeedManager::GetNewsContent(news), "Text") << locale;
    }
    // Puts the normal environment back, so the replacement does not reach later tests. The check
    // below passes its tags directly and does not need it.
    engine::Environment::Use(nullptr);
    // For Chinese the region or script decides between the two endings, so zh-Hant-HK goes with
    // zh-TW. For pt-BR the region is dropped, and English has no ending.
    for (const auto& [tag, ending] :
         {std::pair{"zh-CN", "Zhsi"}, std::pair{"zh-TW", "Zhtr"}, std::pair{"zh-Hant-HK", "Zhtr"},
          std::pair{"pt-BR", "Pt"}, std::pair{"en-US", ""}}) {
        EXPECT_EQ(NewsfeedManager::LanguageEnding(tag), ending) << tag;
    }
}

TEST_F(NewsfeedListTest, CallsToAction) {
    std::vector<std::string> opened;
    // Records addresses instead of opening a browser. It refers to a local list, so it has to be
    // taken out again before the test ends.
    engine::AppFolders::UseUrlLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    std::vector<std::pair<ActionType, std::string>> actions;
    NewsfeedManager::OnAction.Add(
        [&actions](ActionType type, const std::string& action) { actions.emplace_back(type, action); });
    const auto run = [](const std::string& resource) {
        NewsModel news;
        news.Id = 9;
        news.Resource = resource;
        NewsfeedManager::RunAction(news);
    };
    // One web address, two proper actions, and resources that must do nothing. "dls:" is accepted
    // with an empty action, while "cta:a:b" has one colon too many, "CTA:x" fails on its upper
    // case and "nothing" has no colon. The file address must not reach the launcher.
    for (const char* resource : {"", "https://example.com/page", "file:///etc/passwd", "cta:playendless",
                                 "dls:", "cta:a:b", "CTA:x", "nothing"}) {
        run(resource);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/page"});
    EXPECT_EQ(actions, (std::vector<std::pair<ActionType, std::string>>{{ActionType::CTA, "playendless"},
                                                                        {ActionType::DLS, ""}}));
    const auto& log = m_World.log();
    EXPECT_EQ(log.Count(LogLevel::Error, "and I got: cta:a:b"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "and I got: CTA:x"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "and I got: nothing"), 1);
    engine::AppFolders::UseUrlLauncher({});
}

class NewsImageTest : public NewsfeedTest {
protected:
    // Serves the list with `base` as the image base; the item is id 5.
    void LoadWithBase(const std::string& base, const std::string& thumb = "thumb.png",
                      const std::string& main = "main.png") {
        // Settings and list both come from the cache, so the image request is the only one that
        // can reach a peer. The saved version 1 matches the files and the path that Cached builds.
        Files::WriteAtomic(NewsfeedUtils::GetCachedConfigFileUri(), SettingsJson(1, kClosedPort));
        Files::WriteAtomic(NewsfeedUtils::GetCachedNewsfeedFileUri(1),
                           ListJson(base, {NewsJson(5, kLongAgo, kFarAhead, false, "", thumb, main)}));
        engine::Preferences::SetInt("newsfeed:version", 1);
        ASSERT_TRUE(LoadSettings(std::string(kClosedPort) + "/a"));
        ASSERT_TRUE(LoadList());
        ASSERT_EQ(NewsIds(), std::vector<int>{5});
    }
    // The texture delivered, or nothing when the routine ended without one.
    std::optional<engine::TexturePtr> Fetch(TextureType type) {
        // Two levels of nothing: the optional is empty when the callback never ran, and holds a
        // null texture when the routine reported that there is none. Comparing the result with a
        // null TexturePtr therefore also demands that the callback ran.
        std::optional<engine::TexturePtr> delivered;
        auto& host = Pelmak::Coroutines::CoroutineManager::Instance();
        host.StartExternalCoroutine(NewsfeedManager::News()[0].GetTexture(
            type, [&delivered](engine::TexturePtr texture) { delivered = std::move(texture); }));
        EXPECT_TRUE(StepUntil([&delivered] { return delivered.has_value(); }, 15.0));
        return delivered;
    }
    std::filesystem::path Cached(TextureType type) { return NewsfeedUtils::GetCachedImageFileUri(1, 5, type); }
};

TEST_F(NewsImageTest, DownloadedOnceThenServedFromTheCache) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    web.Put("static/thumb.png", PngBytes(3, 2));
    LoadWithBase(web.Address() + "/static");
    const auto texture = Fetch(TextureType::Thumb);
    ASSERT_TRUE(texture && *texture);
    EXPECT_EQ((*texture)->width(), 3);
    // The file name is the item id and the type, and the bytes are stored as they were downloaded.
    EXPECT_EQ(Files::ReadBytes(NewsfeedUtils::GetCacheNewsfeedStaticPath(1) / "5_Thumb.png"), PngBytes(3, 2));

    // The peer's copy is now empty, so a second download could not give a texture. Only the cached
    // file can, and the single log entry confirms that there was one request.
    web.Put("static/thumb.png", {});
    const auto again = Fetch(TextureType::Thumb);
    ASSERT_TRUE(again && *again) << "asked the peer again";
    EXPECT_EQ(m_World.log().Count(LogLevel::Info, "[NewsModel.GetTexture] downloading remote texture type Thumb"), 1);
}

TEST_F(NewsImageTest, BadBodiesGiveNoTextureAndLeaveNoFile) {
    WebPeer web;
    ASSERT_TRUE(web.running());
    // An empty body for the main image, and for the thumbnail 4194305 bytes, one more than 4 MiB.
    // Both have to be turned down before anything is written to the cache.
    web.Put("static/main.png", {});
    web.Put("static/thumb.png", std::vector<std::uint8_t>((4u << 20) + 1, 0x89));
    LoadWithBase(web.Address() + "/static");
    for (TextureType type : {TextureType::Main, TextureType::Thumb}) {
        EXPECT_EQ(Fetch(type), engine::TexturePtr{});
        EXPECT_FALSE(Files::Exists(Cached(type)));
    }
    // This body has an acceptable size and fails only in decoding, so it tests that a downloaded
    // file that is no picture does not remain.
    web.Put("static/main.png", {'n', 'o', 't', ' ', 'p', 'n', 'g'});
    EXPECT_EQ(Fetch(TextureType::Main), engine::TexturePtr{});
    EXPECT_FALSE(Files::Exists(Cached(TextureType::Main))) << "an undecodable file stays cached";
}

TEST_F(NewsImageTest, UndecodableCacheIsDeleted) {
    // The base is a closed port, so the cached file is the only possible source. Deleting it once
    // it fails to decode leaves a later fetch free to download the image again.
    LoadWithBase(kClosedPort);
    Files::WriteAtomic(Cached(TextureType::Main), std::string_view("garbage"));
    EXPECT_EQ(Fetch(TextureType::Main), engine::TexturePtr{});
    EXPECT_FALSE(Files::Exists(Cached(TextureType::Main)));
}

TEST_F(NewsImageTest, FileBaseIsRefused) {
    const auto secret = NewsfeedUtils::GetCacheRootPath() / "secret.png";
    // The target exists and is a proper picture, so a missing texture can only come from the file
    // address being refused and not from a failed read.
    Files::WriteAtomic(secret, PngBytes(1, 1));
    LoadWithBase("file://" + NewsfeedUtils::GetCacheRootPath().string(), "secret.png", "secret.png");
    EXPECT_EQ(Fetch(TextureType::Thumb), engine::TexturePtr{});
    EXPECT_FALSE(Files::Exists(Cached(TextureType::Thumb)));
}

TEST_F(NewsImageTest, BothNamesAreNeededForEitherImage) {
    LoadWithBase(kClosedPort, "thumb.png", "");
    // A good thumbnail is cached under the right name and would be served if only its own name
    // were checked. The empty main name alone has to stop both fetches.
    Files::WriteAtomic(Cached(TextureType::Thumb), PngBytes(1, 1));
    EXPECT_EQ(Fetch(TextureType::Thumb), engine::TexturePtr{});
    EXPECT_EQ(Fetch(TextureType::Main), engine::TexturePtr{});
}

}  // namespace
