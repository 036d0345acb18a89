/*
 * Fills one list row from a news item and raises Selected when it is clicked. Init sets the title
 * and badge at once, while the thumbnail arrives later through a callback.
 */
#include "liveops/Newsfeed/list_item_newsfeeed_thumb_view.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/platform/preferences.h"
#include "liveops/Newsfeed/news_texture_sprite.h"
#include "liveops/Newsfeed/newsfeed_manager.h"
#include "liveops/support/coroutine_manager.h"

namespace Pelmak::Newsfeed::UI::View {

void ListItemNewsfeeedThumbView::Init(int index, const NewsModel& newsData) {
    NewsData = newsData;
    Index = index;
    if (titleText) titleText->SetText(NewsfeedManager::GetNewsTitle(newsData));
    if (!newsData.ThumbImage.empty()) {
        // The download may finish after the row is gone, so the callback holds a Ref and tests it
        // before use.
        const engine::Ref<ListItemNewsfeeedThumbView> self = this;
        Coroutines::CoroutineManager::Instance().StartExternalCoroutine(
            newsData.GetTexture(TextureType::Thumb, [self](engine::TexturePtr texture) {
                if (self) self->SmallImageTextureLoadad(texture);
            }));
    }
    // The badge shows while no preference key exists for the item, for example "news:12" for id
    // 12.
    if (rooster) rooster->SetActive(!engine::Preferences::HasKey(fmt::format("news:{0}", newsData.Id)));
}

void ListItemNewsfeeedThumbView::DisableRooster() {
    if (rooster) rooster->SetActive(false);
}

void ListItemNewsfeeedThumbView::SmallImageTextureLoadad(const engine::TexturePtr& texture) {
    ShowNewsTexture(thumbImage.get(), texture);
}

void ListItemNewsfeeedThumbView::OnClick() { Selected.Invoke(*this); }

}  // namespace Pelmak::Newsfeed::UI::View
