#pragma once
// The configuration demo scenes "TestApp" (the start-up chain, logged) and "ConfigDemoApp" (the model's entities
// drifting, pulling and pushing), started by the development app.

namespace content::tools {

void RegisterConfigDemoScenes();

void BuildTestAppScene();
void BuildConfigDemoAppScene();

}  // namespace content::tools
