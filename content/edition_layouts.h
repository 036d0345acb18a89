#pragma once
// The edition's scene objects: the Back key's exit dialog and the holder of the channel's cross-promotion
// item, each on an overlay canvas of its own.

class ExitWin;
class MyHutui;

namespace content {

// The exit dialog: the Back key handler with its panel (hidden until Back is pressed) and its two answers.
ExitWin& BuildExitDialog();
// The cross-promotion holder with the channel's item below it (hidden until the menu shows it).
MyHutui& BuildCrossPromo();

}  // namespace content
