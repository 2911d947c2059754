/*
 * Builds the mesh of a box, plain or rounded. Without radius, ring or softness it is one quad of
 * the white patch. Otherwise AddRounded converts the measures to texels, gets the picture of one
 * corner from the atlas, and stretches it over the rectangle with a grid of four lines each way. A
 * bottom colour comes last, because it recolours vertices that must already exist.
 */
#include "engine/draw/Shape.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/draw/Atlas.h"

namespace corvel {
namespace {

constexpr float largestCorner = 1000;
/// A blur looks the same from a coarse picture.
constexpr float texelsAcrossBlur = 16;
constexpr float quarters = 4;

/// The bottom left corner of a shape, which is mirrored for the other three and stretched along the sides.
struct Corner {
    /// Texels from the edge to where the shape no longer changes.
    uint16_t reach;
    /// In quarters of a texel.
    uint16_t radius, ring, softness;

    /// Texels outside the edge.
    int Margin() const { return static_cast<int>(std::ceil(softness / quarters / 2)) + 1; }
    int Side() const { return Margin() + reach; }

    // Depth is in texels and positive inside the edge. A blur of one texel or less is drawn as a
    // fade one texel wide, in which depth 0 gives 0.5 and depth 0.5 gives 1.
    float Coverage(float depth) const {
        const float blur = softness / quarters;
        return blur > 1 ? glm::smoothstep(-blur / 2, blur / 2, depth) : Clamp01(depth + 0.5F);
    }

    Bitmap Paint() const {
        const int side = Side();
        const float r = radius / quarters;
        const float firstCentre = 0.5F - static_cast<float>(Margin());
        Bitmap bitmap{glm::ivec2(side)};
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const float x = firstCentre + static_cast<float>(column);
                const float y = firstCentre + static_cast<float>(row);
                // Inside the corner square the depth is measured from the arc, elsewhere from the
                // nearer straight edge.
                const float depth = x < r && y < r ? r - std::hypot(r - x, r - y) : std::min(x, y);
                // A ring is the filled shape minus the same shape moved inwards by the ring's
                // thickness.
                const float coverage = Coverage(depth) - (ring > 0 ? Coverage(depth - ring / quarters) : 0);
                bitmap.At(column, side - 1 - row) = Pixel::White(static_cast<uint8_t>(std::lround(coverage * 255)));
            }
        }
        return bitmap;
    }

    Patch InAtlas() const {
        static const uint64_t source = Atlas::NewSource();
        // The four 16-bit fields fill the key without gaps, so equal corners share a picture.
        // Another field would change the size and bit_cast would not compile.
        const Atlas::Key key{source, std::bit_cast<uint64_t>(*this)};
        if (auto found = Atlas::Find(key)) return *std::move(found);
        return Atlas::Add(key, glm::ivec2(Side()), [corner = *this] { return corner.Paint(); });
    }
};

/// Keeps four significant bits, so that shapes of nearly one size share a picture.
uint16_t CoarseTexels(float texels) {
    // For 100 texels bit_floor gives 64, so the step is 8 and the result 104. Below 16 the step is
    // 1 and whole numbers stay as they are.
    const auto whole = static_cast<unsigned>(std::lround(std::min(std::max(1.0F, texels), largestCorner)));
    const unsigned step = std::max(std::bit_floor(whole) / 8, 1U);
    return static_cast<uint16_t>((whole + step / 2) / step * step);
}

}  // namespace

Shape::Shape(Color color, float radius) : radius(std::max(radius, 0.0F)) {
    SetColor(color);
}

Shape& Shape::SetRadius(float value) {
    Change(radius, std::max(value, 0.0F));
    return *this;
}

Shape& Shape::SetRing(float thickness) {
    Change(ring, std::max(thickness, 0.0F));
    return *this;
}

Shape& Shape::SetSoftness(float value) {
    Change(softness, std::max(value, 0.0F));
    return *this;
}

Shape& Shape::SetBottomColor(std::optional<Color> value) {
    Change(bottomColor, value);
    return *this;
}

void Shape::BuildMesh(Mesh& mesh, const MeshContext& context) {
    if (context.rect.IsEmpty()) return;
    if (radius == 0 && ring == 0 && softness == 0) {
        mesh.AddQuad(context.rect, Atlas::White(), GetColor());
    } else {
        AddRounded(mesh, context);
    }
    if (bottomColor) Shade(mesh, context.rect);
}

void Shape::AddRounded(Mesh& mesh, const MeshContext& context) const {
    const Rect& rect = context.rect;
    const float half = std::min(rect.Width(), rect.Height()) / 2;
    const float blur = std::min(softness, 2 * half);
    const float density = blur > 0 ? std::min(context.pixelsPerUnit, texelsAcrossBlur / blur) : context.pixelsPerUnit;
    const float curve = std::min(std::max(radius, blur / 2), half);
    // A ring's inner edge must lie within the picture, with its half of the blur and two texels to
    // spare, or the stretched part would start before the shape stops changing.
    const float reach = std::min(std::max(curve, ring > 0 ? ring + blur / 2 + 2 / density : 0), half);

    const uint16_t texels = CoarseTexels(reach * density);
    // Taken from the rounded count, so that the texels span the reach exactly.
    const float texel = reach / texels;
    const auto measure = [&](float units) {
        // The small subtraction keeps a float error just above a whole number from being rounded
        // up to the next quarter, which would give a different atlas key.
        return static_cast<uint16_t>(std::ceil(units / texel * quarters - 0.01F));
    };
    // A ring at least half the short side thick leaves no hole, so it is passed as 0, which Paint
    // treats as filled.
    const Corner corner{texels, measure(curve), measure(ring < half ? ring : 0), measure(blur)};

    const float margin = static_cast<float>(corner.Margin()) * texel;
    const auto lines = [&](float from, float to) {
        return std::array<Mesh::GridLine, 4>{
            {{from - margin, 0}, {from + reach, 1}, {to - reach, 1}, {to + margin, 0}}};
    };
    mesh.AddGrid(lines(rect.min.x, rect.max.x), lines(rect.min.y, rect.max.y), corner.InAtlas(), GetColor());
}

void Shape::Shade(Mesh& mesh, const Rect& rect) const {
    const Color bottom = bottomColor->WithAlpha(bottomColor->a * Alpha());
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = Lerp(bottom, GetColor(), InverseLerp(rect.min.y, rect.max.y, vertex.position.y));
    }
}

}  // namespace corvel
