#pragma once
// Which font files the default font is made of, found through fontconfig with the usual Debian paths as a
// fallback, so a machine with the packages but a broken fontconfig cache still shows text.

#include <filesystem>

namespace engine {

struct FontFile {
    std::filesystem::path path;  // empty: not found
    int faceIndex = 0;           // the face inside a collection (.ttc)
};

struct FontFiles {
    FontFile regular;   // Latin text
    FontFile bold;      // empty: bold is made by thickening the regular outlines
    FontFile fallback;  // CJK text the regular face lacks
};

// DejaVu Sans, DejaVu Sans Bold and WenQuanYi Micro Hei; a file that cannot be found stays empty.
FontFiles FindDefaultFontFiles();

}  // namespace engine
