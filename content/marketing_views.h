#pragma once
// The marketing capture panel over the menu: the background mode and colour, the heads-up display switch, a row of
// marks for the player's skin and one for the bots' (its first mark is "random"), the bots' number and spacing,
// and Save, Discard and Reset.

namespace engine {
class Object;
}

namespace content {

void BuildMarketingView(engine::Object& canvas);

}  // namespace content
