#pragma once

#include <optional>
#include <vector>

struct ShopSettings {
    std::optional<std::vector<int>> purchasedSkins;  // owned shop item indices; absent until the first load
    int currentSkin = 0;

    template <typename Visitor>
    void VisitFields(Visitor&& v) {
        v("purchasedSkins", purchasedSkins);
        v("currentSkin", currentSkin);
    }
};
