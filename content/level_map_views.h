#pragma once
// The vertical level map: fifteen environment nodes bottom up in a layout with a bottom inset, each with its
// clouds, picture, trail and fading trail, the cursor and a close control.

namespace engine {
class Object;
}

namespace content {

void BuildNewLevelMapView(engine::Object& canvas);

}  // namespace content
