/*
 * Holds the capture options with their defaults and hands each to a visitor by name and reference.
 * A new field must also be listed in VisitFields, or no visitor will see it.
 */
#pragma once

#include <string>

// The marketing capture mode's settings; read only in a marketing build.
struct MarketingSettings {
    int isBackgroundColor = 0;
    std::string backgroundColorHex = "#ffffff";
    int showUI = 1;
    int playerSkinIndex = 0;
    int botsAmount = 15;
    int botsDensity = 15;
    int botsSkinIndex = 0;

    template <typename Visitor>
    void VisitFields(Visitor&& v) {
        v("isBackgroundColor", isBackgroundColor);
        v("backgroundColorHex", backgroundColorHex);
        v("showUI", showUI);
        v("playerSkinIndex", playerSkinIndex);
        v("botsAmount", botsAmount);
        v("botsDensity", botsDensity);
        v("botsSkinIndex", botsSkinIndex);
    }
};
