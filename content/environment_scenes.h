#pragma once
// The environments that dress the slide: for each of the 15 environments and the three bonus modes a start scene
// placed at the first piece and an end scene placed at the finish piece, registered by name, each with one
// EnvironmentController root. Every environment has its own sky, fog, ground and low-poly props.

#include <string>

namespace content {

inline constexpr int kEnvironmentCount = 15;

void RegisterEnvironmentScenes();
// The game scene's environment manager with the settings of every environment.
void BuildEnvironmentManager();
// The scene names of normal environment `index` (0..14).
std::string EnvironmentStartScene(int index);
std::string EnvironmentEndScene(int index);

}  // namespace content
