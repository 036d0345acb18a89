#pragma once
// The news popup: the list of active items as thumbnail rows on one side and the open item (title, text, main
// image, call-to-action button) on the other. Opening an item marks it read for good. The rows are built at the
// first showing from the list as it is then, and the open item survives hiding.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/Newsfeed/list_item_newsfeeed_thumb_view.h"
#include "liveops/Newsfeed/news_model.h"

namespace Pelmak::Newsfeed::UI::View {

class NewsPopupView final : public engine::Component {
public:
    engine::Ref<engine::Image> blocker;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Object> thumbNewsItemContainer;
    engine::Ref<engine::Button> cTAButton;
    engine::Prefab listItemNewsfeedthumbPrefab;  // builds an object carrying a ListItemNewsfeeedThumbView
    std::vector<NewsModel> news;
    std::vector<engine::Ref<ListItemNewsfeeedThumbView>> newsViews;
    bool Initialized = false;
    int lastNewsIndexOpen = -1;

    // With no item to show it only logs.
    void Show();
    void Hide();
    void Init();
    void OpenNews(ListItemNewsfeeedThumbView& newsView);
    void OnNewsViewSelected(ListItemNewsfeeedThumbView& newsView);
    void OnCTAButtonClicked();
    void MainImageTextureLoadad(const engine::TexturePtr& texture);

private:
    void ShowMainImageOf(int newsIndex, const NewsModel& newsData);
};

}  // namespace Pelmak::Newsfeed::UI::View
