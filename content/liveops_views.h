#pragma once
// The layouts of the live-ops packages on the views' canvas: the menu's ticket counter, the out-of-tickets
// popup, the daily-reward calendar and the key-and-chest panel, with their sprites.

namespace engine {
class Object;
}

namespace content {

// `menu` is the main menu's root, which hosts the ticket counter.
void BuildLiveopsViews(engine::Object& canvas, engine::Object& menu);

}  // namespace content
