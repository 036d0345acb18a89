#pragma once
// Hostile documents for the live-ops readers: seeded mutations of a good configuration and model document (bit
// flips, truncation, insertion, deep nesting, huge numbers, invalid UTF-8, random blocks) fed to Uncompress, both
// processors, both load chains and the newsfeed's settings and list readers. A case fails when something escapes
// (the newsfeed readers may only throw std::runtime_error), a decoded text is not valid UTF-8, or a load does not
// end in exactly one event with the document or its fallback in use.

#include <cstdint>
#include <string>

namespace liveops_fuzz {

struct FuzzSeeds {
    std::string config;  // a good configuration document
    std::string model;   // a good model document
};

struct FuzzOutcome {
    int cases = 0;
    int failures = 0;
    std::string firstFailure;
};

// Needs a test world that is current; its persistent and packaged folders are used for the local copies. The
// load chains take frames, so they run for every `chainsEvery`-th case (0: never), the readers for every case.
FuzzOutcome RunLiveopsFuzz(const FuzzSeeds& seeds, int cases, std::uint32_t seed, int chainsEvery = 1);

}  // namespace liveops_fuzz
