#pragma once
// A short message in a strip along the top of the window, above everything else, gone after a few seconds: how
// the game tells the player of something they should know and cannot act on, such as a damaged save kept aside.

#include <string>

namespace content {

struct NoticeOverlay {
    static constexpr int kSortingOrder = 1100;  // above the desktop ads
    static constexpr float kSeconds = 8.0f;

    static void Show(const std::string& text, float seconds = kSeconds);
};

}  // namespace content
