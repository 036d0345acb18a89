// The game executable: a window on a desktop, or the same game without one (--headless) at a fixed 60 frames
// per second of game time.

#include "apps/kestrune/game_main.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
