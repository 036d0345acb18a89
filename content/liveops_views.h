#pragma once
// The layouts of the live-ops packages on the views' canvas: the menu's ticket counter, the out-of-tickets
// popup, the daily-reward calendar, the key-and-chest panel and the newsfeed, with their sprites.

namespace engine {
class Object;
}

namespace content {

// `menu` is the main menu's root, which hosts the ticket counter and the newsfeed button.
void BuildLiveopsViews(engine::Object& canvas, engine::Object& menu);
// The news popup over the menu and the menu's newsfeed button.
void BuildNewsfeedViews(engine::Object& canvas, engine::Object& menu);

}  // namespace content
