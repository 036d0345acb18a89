#pragma once
// Scene-wide look: linear fog, the sky behind everything and the ambient light. One set is current; environments
// switch it as they load and restore it as they go.

#include "engine/math/color.h"
#include "engine/render/material.h"

namespace engine {

struct RenderSettings {
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;

    // The sky gradient a camera clearing to the skybox shows, unless a sky material is set.
    Color skyTopColor{0.26f, 0.55f, 0.92f, 1.0f};
    Color skyHorizonColor{0.75f, 0.88f, 0.98f, 1.0f};
    Color skyBottomColor{0.55f, 0.62f, 0.68f, 1.0f};
    // A sky material's colours "_TopColor", "_HorizonColor", "_BottomColor" replace the gradient's; its main
    // texture, when it has one, is wrapped around the view as a panorama.
    MaterialPtr skybox;

    Color ambientLight{0.4f, 0.4f, 0.45f, 1.0f};

    // How much of a surface's own colour survives fog at `distance` from the camera: 1 without fog or before the
    // start, 0 at and beyond the end. An end at or before the start fogs everything past the start.
    float FogVisibility(float distance) const;

    // FogVisibility before its clamp to [0, 1]: bias + (limit - distance) * scale. It is linear in the distance, so a
    // renderer can work it out at the corners of a triangle and only clamp it at each pixel.
    struct FogRamp {
        float limit;
        float scale;
        float bias;
    };
    FogRamp fogRamp() const;
    // The distance from which fog hides a surface wholly (its visibility is 0 there and beyond); infinity without
    // fog.
    float FogHiddenDistance() const;

    static RenderSettings& current();
    // Back to the defaults above.
    static void Reset() { current() = RenderSettings{}; }
};

}  // namespace engine
