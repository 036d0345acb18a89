#pragma once
// One row of the news popup's list: the item's thumbnail, its title and an unread badge. Pressing it asks the
// popup to open the item.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "liveops/Newsfeed/news_model.h"

namespace Pelmak::Newsfeed::UI::View {

class ListItemNewsfeeedThumbView final : public engine::Component {
public:
    using SelectedEventHandler = void(ListItemNewsfeeedThumbView& newsView);

    engine::Event<SelectedEventHandler> Selected;
    engine::Ref<engine::Image> thumbImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Object> rooster;
    NewsModel NewsData;
    int Index = 0;

    void Init(int index, const NewsModel& newsData);
    void DisableRooster();
    void SmallImageTextureLoadad(const engine::TexturePtr& texture);
    void OnClick();
};

}  // namespace Pelmak::Newsfeed::UI::View
