#pragma once
// Index lists of the flat UI shapes: triangle fans around vertex 0, strips along a band of vertex pairs, and
// quads of four vertices each. The publisher's names and the game's older spellings share one implementation.

#include <vector>

namespace Pelmak::Utils {

class ShapeTopology {
public:
    ShapeTopology() = delete;

    // Triangle k is (0, k + 2, k + 1).
    static std::vector<int> TriangleFan(int total);
    static void BuildTriangleFan(int total, std::vector<int>& indices);
    // Triangle k is (k, k + 1, k + 2) for even k and (k, k + 2, k + 1) for odd k, so every triangle winds alike.
    static std::vector<int> TriangleStrip(int total);
    static void BuildTriangleStrip(int total, int offset, std::vector<int>& indices);
    // Quad k is (4k, 4k + 1, 4k + 2) and (4k + 2, 4k + 3, 4k).
    static std::vector<int> TriangleQuad(int total);
};

}  // namespace Pelmak::Utils

// The game's own copy of the index builders, with the names its callers spell.
class ShapeTopology {
public:
    static std::vector<int> TringleFan(int total) { return Pelmak::Utils::ShapeTopology::TriangleFan(total); }
    static void BuildTriangleFan(int total, std::vector<int>& indices) {
        Pelmak::Utils::ShapeTopology::BuildTriangleFan(total, indices);
    }
    static std::vector<int> TriangleQuad(int total) { return Pelmak::Utils::ShapeTopology::TriangleQuad(total); }
    static std::vector<int> TringleStrip(int total) { return Pelmak::Utils::ShapeTopology::TriangleStrip(total); }
    static void BuildTriangleStrip(int total, int offset, std::vector<int>& indices) {
        Pelmak::Utils::ShapeTopology::BuildTriangleStrip(total, offset, indices);
    }
};
