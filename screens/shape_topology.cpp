/*
 * Writes three vertex indices per triangle; the fan and strip builders append to the caller's
 * list, so several shapes can share one, while the returning forms start from an empty list.
 */
#include "screens/shape_topology.h"

#include <algorithm>

namespace Pelmak::Utils {

std::vector<int> ShapeTopology::TriangleFan(int total) {
    std::vector<int> indices;
    BuildTriangleFan(total, indices);
    return indices;
}

void ShapeTopology::BuildTriangleFan(int total, std::vector<int>& indices) {
    // A negative total is clamped because, as an unsigned size, it would ask for a huge reserve.
    indices.reserve(indices.size() + 3 * static_cast<std::size_t>(std::max(total, 0)));
    for (int k = 0; k < total; ++k) indices.insert(indices.end(), {0, k + 2, k + 1});
}

std::vector<int> ShapeTopology::TriangleStrip(int total) {
    std::vector<int> indices;
    BuildTriangleStrip(total, 0, indices);
    return indices;
}

void ShapeTopology::BuildTriangleStrip(int total, int offset, std::vector<int>& indices) {
    indices.reserve(indices.size() + 3 * static_cast<std::size_t>(std::max(total, 0)));
    for (int k = 0; k < total; ++k) {
        const int base = offset + k;
        // Only k decides the winding, so an odd offset does not flip it: offset 5 gives (5, 6, 7),
        // then (6, 8, 7).
        if (k % 2 == 0) {
            indices.insert(indices.end(), {base, base + 1, base + 2});
        } else {
            indices.insert(indices.end(), {base, base + 2, base + 1});
        }
    }
}

std::vector<int> ShapeTopology::TriangleQuad(int total) {
    std::vector<int> indices;
    indices.reserve(6 * static_cast<std::size_t>(std::max(total, 0)));
    for (int k = 0; k < total; ++k) {
        const int q = 4 * k;
        indices.insert(indices.end(), {q, q + 1, q + 2, q + 2, q + 3, q});
    }
    return indices;
}

}  // namespace Pelmak::Utils
