#include "liveops/Newsfeed/news_popup_view.h"

#include <fmt/format.h>

#include "edition/halvex.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/preferences.h"
#include "liveops/Newsfeed/news_texture_sprite.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Newsfeed::UI::View {

void NewsPopupView::Show() {
    if (!Initialized && NewsfeedManager::News().empty()) {
        engine::Log::Warning("[NewsPopupView.Show] no news to show");
        return;
    }
    Halvex::TrackCustomEvent("newsfeed_open_popup", {{"id", lastNewsIndexOpen}});
    if (!Initialized) Init();
    if (lastNewsIndexOpen == -1 && !newsViews.empty() && newsViews.front()) OpenNews(*newsViews.front());
    if (blocker) blocker->object().SetActive(true);
    object().SetActive(true);
}

void NewsPopupView::Hide() {
    if (blocker) blocker->object().SetActive(false);
    object().SetActive(false);
}

void NewsPopupView::Init() {
    news = NewsfeedManager::News();
    engine::Transform* container = thumbNewsItemContainer ? &thumbNewsItemContainer->transform() : nullptr;
    const engine::Ref<NewsPopupView> self = this;
    for (std::size_t index = 0; index < news.size(); ++index) {
        engine::Object* row = engine::Instantiate(listItemNewsfeedthumbPrefab, container);
        auto* newsView = row ? row->GetComponent<ListItemNewsfeeedThumbView>() : nullptr;
        if (!newsView) continue;
        newsView->Init(static_cast<int>(index), news[index]);
        newsView->Selected.Add([self](ListItemNewsfeeedThumbView& selected) {
            if (self) self->OnNewsViewSelected(selected);
        });
        newsViews.emplace_back(newsView);
    }
    if (cTAButton) {
        cTAButton->onClick.Add([self] {
            if (self) self->OnCTAButtonClicked();
        });
    }
    Initialized = true;
}

void NewsPopupView::OpenNews(ListItemNewsfeeedThumbView& newsView) {
    if (newsView.Index == lastNewsIndexOpen) return;
    const NewsModel& newsData = newsView.NewsData;
    if (titleText) titleText->SetText(NewsfeedManager::GetNewsTitle(newsData));
    if (contentText) contentText->SetText(NewsfeedManager::GetNewsContent(newsData));
    Halvex::TrackCustomEvent("newsfeed_open_news", {{"id", newsData.Id}});
    if (cTAButton) cTAButton->object().SetActive(!newsData.Resource.empty());
    // Before the image is asked for: a cached image arrives at once and must find its item open.
    lastNewsIndexOpen = newsView.Index;
    ShowMainImageOf(newsView.Index, newsData);
    const std::string readKey = fmt::format("news:{0}", newsData.Id);
    if (!engine::Preferences::HasKey(readKey)) {
        engine::Preferences::SetInt(readKey, 1);
        engine::Preferences::Save();
        NewsfeedManager::ConsumeRooster();
        newsView.DisableRooster();
    }
}

// An answer for an item no longer open is dropped, and an item without a main image shows none: either way the
// picture always belongs to the text beside it.
void NewsPopupView::ShowMainImageOf(int newsIndex, const NewsModel& newsData) {
    if (newsData.MainImage.empty()) {
        MainImageTextureLoadad(nullptr);
        return;
    }
    const engine::Ref<NewsPopupView> self = this;
    Coroutines::CoroutineManager::Instance().StartExternalCoroutine(
        newsData.GetTexture(TextureType::Main, [self, newsIndex](engine::TexturePtr texture) {
            if (self && self->lastNewsIndexOpen == newsIndex) self->MainImageTextureLoadad(texture);
        }));
}

void NewsPopupView::OnNewsViewSelected(ListItemNewsfeeedThumbView& newsView) { OpenNews(newsView); }

void NewsPopupView::OnCTAButtonClicked() {
    if (lastNewsIndexOpen < 0 || static_cast<std::size_t>(lastNewsIndexOpen) >= news.size()) return;
    NewsfeedManager::RunAction(news[static_cast<std::size_t>(lastNewsIndexOpen)]);
    Hide();
}

void NewsPopupView::MainImageTextureLoadad(const engine::TexturePtr& texture) {
    ShowNewsTexture(mainImage.get(), texture);
}

}  // namespace Pelmak::Newsfeed::UI::View
