#pragma once
// Draws the mesh of its object's MeshFilter with its material.

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
