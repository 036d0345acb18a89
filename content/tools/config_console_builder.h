#pragma once
// The model console's screen: a canvas over the game's with the table, row and field choices, the editor rows
// in a scroll view, and the variant import and upload controls.

namespace Pelmak::Config {
class ConfigModelConsole;
}

namespace content::tools {

// A console that survives scene loads, hidden until opened.
Pelmak::Config::ConfigModelConsole& BuildConfigModelConsole();

}  // namespace content::tools
