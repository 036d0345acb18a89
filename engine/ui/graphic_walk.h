#pragma once
// A canvas's graphics in drawing order (hierarchy order: later siblings on top), each with what the tree above
// it says: canvas-group alpha and hit blocking, and the clip rectangle of the masks above it. The draw list and
// pointer hit testing both read this one walk, so what is hit is what is seen.
//
// The tree's shape (which graphics, under which groups and masks) is kept per canvas and walked anew only where
// the canvas's branch changed: a sub-branch whose version is the one it was walked at is taken over as it was.
// What may change every frame (group alpha and switches, mask rectangles) is read at each collection.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class Object;
class RectMask2D;

struct GraphicEntry {
    Graphic* graphic = nullptr;
    float alpha = 1.0f;           // product of the canvas groups above
    bool visible = true;          // false for a mask graphic that is not shown
    bool blocksRaycasts = true;   // the canvas groups above let hits stop here
    bool clipped = false;
    Rect clipRect;                // world x, y (screen pixels on a screen-space canvas)
    float pixelScale = 1.0f;      // screen pixels per canvas unit
};

class GraphicWalk {
public:
    // Clip rectangles are taken into the space `worldToTarget` leads to (identity: world space).
    static void Collect(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget = Matrix4(1.0f));
    // Only the entries whose canvas groups let hits stop there, in world space: a pointer's hit test looks at no
    // other, and a race's canvas holds some 530 graphics of which about 17 sit under groups that block hits.
    static void CollectHitCandidates(Canvas& canvas, std::vector<GraphicEntry>& out);

    // The shape of one canvas's tree, as the canvas keeps it.
    class Shape {
    private:
        friend class GraphicWalk;

        // An object with canvas groups or a mask. Its groups reach its own graphics and everything below; its
        // mask clips only what is below.
        struct Scope {
            int parent = -1;  // the nearest scope above, or -1
            std::vector<Ref<CanvasGroup>> groups;
            Ref<RectMask2D> mask;
            Ref<Mask> shapedMask;  // the mask again when its graphic may be hidden
        };
        struct Item {
            Ref<Graphic> graphic;
            int scope = -1;              // the nearest scope at or above the graphic's object
            bool onScopeObject = false;  // the graphic shares its scope's object (under its groups, not its mask)
        };
        // An object walked, with what its branch gave: the ranges of nodes, items and scopes from it to the end
        // of its branch. An inactive object is a node with nothing below it.
        struct Node {
            HandleId object;
            std::uint64_t version = 0;  // the object's branch version when walked
            int end = 0;
            int firstItem = 0;
            int endItem = 0;
            int firstScope = 0;
            int endScope = 0;
        };

        // Neighbouring items under one scope in the same way share their state: a collection settles it once a
        // run, and a hit test passes over a whole run that lets hits through.
        struct Run {
            int first = 0;
            int end = 0;
        };

        std::uint64_t builtAt = std::numeric_limits<std::uint64_t>::max();
        std::vector<Scope> scopes;  // parents before children
        std::vector<Item> items;    // in drawing order
        std::vector<Node> nodes;    // in walking order (parents first, siblings in order)
        std::vector<Run> runs;      // over the items, in their order
    };

private:
    // What the canvas groups above a graphic say.
    struct State {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    // What the masks above each scope clip to, worked out during one collection as it is asked for.
    class Clips;
    template <typename Keep>
    static void CollectIf(Canvas& canvas, std::vector<GraphicEntry>& out, const Matrix4& worldToTarget, Keep keep);
    static void Refresh(Canvas& canvas, Shape& shape);
    static void FindRuns(Shape& shape);
    // Walks `object`'s branch into `shape`; `oldNode` is the object's node in `old` (-1: none).
    static void Visit(Object& object, int scope, const Shape& old, int oldNode, Shape& shape);
    static void VisitComponents(Object& object, int& scope, Shape& shape);
    // The node of the child `id` among an old node's children from node `from` to `end` (-1: not there).
    static int FindChild(const Shape& old, int from, int end, HandleId id);
    // Takes over the unchanged branch at `oldNode`, under the scope the walk is in now.
    static void CopyBranch(const Shape& old, int oldNode, int scope, Shape& shape);
};

}  // namespace engine
