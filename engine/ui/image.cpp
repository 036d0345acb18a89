/*
 * Turns a sprite, or a plain colour, into quads and triangles according to the image type.
 * OnPopulateMesh clears the helper and picks one path: simple and filled images use DrawingRect,
 * which may preserve the aspect, while sliced ones take the whole rectangle. Straight fills crop a
 * single quad; radial fills clip the rectangle into wedges and look up each point's texture
 * coordinate with UVAt. Size, texture and coordinates come from activeSprite(), so an override
 * replaces them together.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// uv is left, bottom, right, top.
void AddQuad(VertexHelper& vh, const Rect& r, Vector4 uv, Color32 c) {
    vh.AddUIVertexQuad({UIVertex{r.min(), {uv.x, uv.y}, c}, UIVertex{{r.xMin(), r.yMax()}, {uv.x, uv.w}, c},
                        UIVertex{r.max(), {uv.z, uv.w}, c}, UIVertex{{r.xMax(), r.yMin()}, {uv.z, uv.y}, c}});
}

// Texture coordinate of a point of `r`, the rectangle spanning `uv`.
Vector2 UVAt(const Rect& r, Vector4 uv, Vector2 p) {
    // Divides by the size, so the rectangle must not be empty; PopulateFilled returns early for
    // those.
    const Vector2 t = (p - r.min()) / r.size();
    return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

// Keeps the part of a convex polygon where dot(normal, p - point) >= 0.
std::vector<Vector2> ClipByHalfPlane(const std::vector<Vector2>& polygon, Vector2 point, Vector2 normal) {
    std::vector<Vector2> kept;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = polygon[i];
        const Vector2 b = polygon[(i + 1) % n];
        const float da = glm::dot(normal, a - point);
        const float db = glm::dot(normal, b - point);
        if (da >= 0.0f) kept.push_back(a);
        // The edge crosses the line, so the crossing point is added. Distances 3 and -1 put it 3 /
        // 4 of the way from a to b. The signs differ here, so the divisor cannot be zero.
        if ((da >= 0.0f) != (db >= 0.0f)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

Vector2 Direction(float degrees) { return {std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)}; }

// Angles are in degrees as Direction reads them: 0 points right, 90 up.
struct RadialSetup {
    Vector2 centre;
    float startDegrees;  // where an empty fill starts, sweeping clockwise when the image says so
    float rangeDegrees;  // the sweep of a full fill
};

RadialSetup Radial(Image::FillMethod method, int origin, const Rect& r) {
    // Wraps the origin into 0 to 3 so that it can index the arrays below. The second modulo
    // handles negatives, whose remainder keeps its sign: -1 becomes 3.
    const int o = ((origin % 4) + 4) % 4;
    switch (method) {
        case Image::FillMethod::Radial90: {
            const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
            // Origin 0 is the bottom-left corner and starts at 90, pointing up; sweeping clockwise
            // by 90 ends at 0, pointing right along the bottom edge.
            return {corners[o], 90.0f - 90.0f * o, 90.0f};
        }
        case Image::FillMethod::Radial180: {
            const Vector2 edges[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y},
                                      {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            return {edges[o], 180.0f - 90.0f * o, 180.0f};
        }
        default:
            return {r.center(), 270.0f + 90.0f * o, 360.0f};
    }
}

}  // namespace

void Image::SetFillAmount(float amount) { SetVertexProperty(m_FillAmount, std::clamp(amount, 0.0f, 1.0f)); }

TexturePtr Image::mainTexture() const { return activeSprite() ? activeSprite()->texture : nullptr; }

void Image::SetNativeSize() {
    if (!activeSprite()) return;
    RectTransform& rect = rectTransform();
    // The anchors are brought together before the size is written, so that it stands for the whole
    // rectangle. Without a sprite nothing changes.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(activeSprite()->size());
}

float Image::preferredWidth() const { return activeSprite() ? activeSprite()->size().x : 0.0f; }

float Image::preferredHeight() const { return activeSprite() ? activeSprite()->size().y : 0.0f; }

void Image::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Color32 c(color());
    switch (m_Type) {
        case Type::Sliced:
            PopulateSliced(vh, rectTransform().rect(), c);
            return;
        case Type::Filled:
            PopulateFilled(vh, DrawingRect(), c);
            return;
        case Type::Simple:
            AddQuad(vh, DrawingRect(), OuterUV(), c);
            return;
    }
}

// The rectangle, narrowed to the sprite's proportions about the pivot when the aspect is preserved.
Rect Image::DrawingRect() const {
    const RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    // Without a positive height on both sides there is no ratio to compare, so the rectangle is
    // used as it is.
    if (!m_PreserveAspect || !activeSprite() || activeSprite()->rect.height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = activeSprite()->rect.width / activeSprite()->rect.height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt.pivot();
    if (spriteRatio > rectRatio) {
        // The sprite is relatively wider, so the height gives way. A 200 by 100 sprite in a 100 by
        // 100 rectangle gets height 50, and a pivot of 0.5 moves the bottom up by 25.
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

Vector4 Image::OuterUV() const { return activeSprite() ? activeSprite()->outerUV() : Vector4(0.0f, 1.0f, 1.0f, 0.0f); }

void Image::PopulateSliced(VertexHelper& vh, const Rect& r, Color32 c) const {
    if (!activeSprite() || activeSprite()->border == Vector4(0.0f)) {
        AddQuad(vh, r, OuterUV(), c);
        return;
    }
    // Scales the border to the rectangle's units: at 200 pixels per unit the factor is 0.5, so a
    // border of 20 covers 10.
    const float unit = 100.0f / activeSprite()->pixelsPerUnit;
    Vector4 border = activeSprite()->border * unit;
    // Borders wider than the rectangle shrink together, as a button narrower than its corners would.
    const Vector2 sum(border.x + border.z, border.y + border.w);
    // Each axis shrinks on its own: borders of 30 and 30 in a width of 40 become 20 and 20,
    // leaving an empty middle column that the loop skips.
    if (sum.x > r.width && sum.x > 0.0f) border.x *= r.width / sum.x, border.z *= r.width / sum.x;
    if (sum.y > r.height && sum.y > 0.0f) border.y *= r.height / sum.y, border.w *= r.height / sum.y;
    const Vector4 outer = activeSprite()->outerUV();
    const Vector4 inner = activeSprite()->innerUV();
    // Four grid lines per axis bound three columns and three rows. Positions and texture
    // coordinates share an index, so the corners keep their border size while the cells between
    // them stretch.
    const float xs[4] = {r.xMin(), r.xMin() + border.x, r.xMax() - border.z, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + border.y, r.yMax() - border.w, r.yMax()};
    const float us[4] = {outer.x, inner.x, inner.z, outer.z};
    const float vs[4] = {outer.y, inner.y, inner.w, outer.w};
    for (int ix = 0; ix < 3; ++ix) {
        for (int iy = 0; iy < 3; ++iy) {
            if (ix == 1 && iy == 1 && !m_FillCenter) continue;
            const Rect cell = Rect::MinMax({xs[ix], ys[iy]}, {xs[ix + 1], ys[iy + 1]});
            if (cell.width <= 0.0f || cell.height <= 0.0f) continue;
            AddQuad(vh, cell, {us[ix], vs[iy], us[ix + 1], vs[iy + 1]}, c);
        }
    }
}

void Image::PopulateFilled(VertexHelper& vh, const Rect& r, Color32 c) const {
    if (m_FillAmount <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
    const Vector4 uv = OuterUV();
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
        const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 lo = r.min();
        Vector2 hi = r.max();
        const float length = r.size()[axis] * m_FillAmount;
        // Origin 1 fills from the right or top; other values count as 0 here, without the wrapping
        // that Radial does. A width of 200 at 0.25 from origin 1 keeps the last 50.
        if (m_FillOrigin == 1) {
            lo[axis] = hi[axis] - length;
        } else {
            hi[axis] = lo[axis] + length;
        }
        const Rect part = Rect::MinMax(lo, hi);
        // Looking up the cropped corners cuts the texture along with the quad instead of squeezing
        // it into the filled part.
        const Vector2 uvLo = UVAt(r, uv, lo);
        const Vector2 uvHi = UVAt(r, uv, hi);
        AddQuad(vh, part, {uvLo.x, uvLo.y, uvHi.x, uvHi.y}, c);
        return;
    }
    PopulateRadial(vh, r, c);
}

// The filled sector is cut out of the rectangle in wedges of at most 90 degrees: each wedge is convex, so two
// half-plane clips and a fan draw it exactly.
void Image::PopulateRadial(VertexHelper& vh, const Rect& r, Color32 c) const {
    const Vector4 uv = OuterUV();
    const RadialSetup setup = Radial(m_FillMethod, m_FillOrigin, r);
    const float sweep = setup.rangeDegrees * m_FillAmount;
    // A clockwise fill runs towards smaller angles, so its sector begins at the far end. A half
    // Radial360 fill from the bottom starts at 270, sweeps 180 and covers 90 to 270, the left
    // half.
    const float from = m_FillClockwise ? setup.startDegrees - sweep : setup.startDegrees;
    // The small subtraction keeps rounding at exact multiples of 90 from adding a sliver of a
    // wedge: 180 gives 2. The max keeps one wedge for sweeps so tiny that the ceiling gives 0.
    const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / 90.0f - 1e-4f)));
    const std::vector<Vector2> rectangle = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
    for (int i = 0; i < pieces; ++i) {
        const Vector2 d0 = Direction(from + sweep * static_cast<float>(i) / static_cast<float>(pieces));
        const Vector2 d1 = Direction(from + sweep * static_cast<float>(i + 1) / static_cast<float>(pieces));
        // Keeps what lies counter-clockwise of d0, and the next clip what lies clockwise of d1.
        // With d0 pointing right and d1 up, the normals are up and right, leaving the upper right
        // quarter.
        std::vector<Vector2> wedge = ClipByHalfPlane(rectangle, setup.centre, {-d0.y, d0.x});
        wedge = ClipByHalfPlane(wedge, setup.centre, {d1.y, -d1.x});
        if (wedge.size() < 3) continue;
        const int first = vh.currentVertCount();
        for (Vector2 p : wedge) vh.AddVert(p, c, UVAt(r, uv, p));
        // Indices count from this wedge's first vertex, since earlier wedges are already in the
        // helper. Five points make three triangles.
        for (int k = 1; k + 1 < static_cast<int>(wedge.size()); ++k) vh.AddTriangle(first, first + k, first + k + 1);
    }
}

}  // namespace engine
