// Baking a recipe: every face of every piece is jittered, placed, mirrored if asked, and cut into triangles that each
// carry their own normal, which gives the faceted look.
#include "engine/core/random.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_recipe.h"
#include "engine/graphics/mesh_shapes.h"

namespace Engine {
namespace {

using Shapes::Face;
using Shapes::Faces;

Faces ShapeFaces(const MeshPiece& piece) {
    const int segments = std::clamp(piece.segments, 3, 64);
    switch (piece.shape) {
        case MeshPiece::Shape::Box: return Shapes::BevelledBox(piece.size, piece.bevel);
        case MeshPiece::Shape::Cylinder:
        case MeshPiece::Shape::Cone: return Shapes::Cylinder(piece.size, piece.top, segments);
        case MeshPiece::Shape::Sphere: return Shapes::Sphere(piece.size, segments);
        case MeshPiece::Shape::Lathe:
            return piece.profile.size() >= 2 ? Shapes::Lathe(piece.profile, segments) : Faces{};
        case MeshPiece::Shape::Extrusion:
            return piece.outline.size() >= 3 ? Shapes::Extrusion(piece.outline, piece.depth, piece.bevel) : Faces{};
    }
    return {};
}

/// The same for every corner at the same place of the same piece, so a jittered piece does not crack.
Vec3 JitterAt(const Vec3& corner, std::uint64_t pieceSeed) {
    std::uint64_t bits = pieceSeed;
    for (int axis = 0; axis < 3; ++axis) {
        const auto cell = static_cast<std::int64_t>(std::lround(corner[axis] * 1024));
        bits = RandomStream(bits ^ static_cast<std::uint64_t>(cell)).NextBits();
    }
    return RandomStream(bits).InsideUnitSphere();
}

struct Placement {
    Mat4 matrix{1};
    bool flips = false;
};

Placement Place(const MeshPiece& piece, int copy) {
    Placement placement{Compose(piece.position, FromEuler(piece.rotation), piece.scale)};
    if (copy == 1) {
        Mat4 reflect(1);
        const int axis = static_cast<int>(piece.mirror) - 1;
        reflect[axis][axis] = -1;
        placement.matrix = reflect * placement.matrix;
    }
    placement.flips = glm::determinant(Mat4(placement.matrix)) < 0;
    return placement;
}

class Baker {
public:
    explicit Baker(Mesh& target) : mesh(target) {}

    void AddPiece(const MeshPiece& piece, std::uint64_t pieceSeed) {
        const Faces faces = ShapeFaces(piece);
        const int copies = piece.mirror == MeshPiece::Mirror::None ? 1 : 2;
        for (int copy = 0; copy < copies; ++copy) {
            const Placement placement = Place(piece, copy);
            for (const Face& face : faces) AddFace(piece, pieceSeed, placement, face);
        }
    }

private:
    void AddFace(const MeshPiece& piece, std::uint64_t pieceSeed, const Placement& placement, const Face& face) {
        Face placed;
        for (const Vec3& corner : face) {
            const Vec3 jitter = piece.jitter > 0 ? JitterAt(corner, pieceSeed) * piece.jitter : Vec3(0);
            // The jitter is in the piece's frame, so that a mirrored copy is the mirror image of the first.
            placed.push_back(Vec3(placement.matrix * Vec4(corner + jitter / SafeScale(piece.scale), 1)));
        }
        // A flipped face keeps its diagonals, so that a mirrored copy is cut into the mirror image of the first.
        for (size_t i = 1; i + 1 < placed.size(); ++i) {
            const size_t second = placement.flips ? i + 1 : i;
            AddTriangle(piece, placed[0], placed[second], placed[2 * i + 1 - second]);
        }
    }

    static Vec3 SafeScale(const Vec3& scale) { return glm::max(glm::abs(scale), Vec3(1e-3f)); }

    /// Takes the corners with the right-hand rule pointing out, and writes them counter-clockwise seen from the
    /// front in this left-handed space, which is the other way round.
    void AddTriangle(const MeshPiece& piece, const Vec3& a, const Vec3& b, const Vec3& c) {
        const Vec3 normal = glm::cross(b - a, c - a);
        if (LengthSquared(normal) < 1e-12f) return;
        for (const Vec3& corner : {a, c, b}) {
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
            mesh.vertices.push_back({.position = corner,
                                     .normal = glm::normalize(normal),
                                     .color = piece.color,
                                     .bone = static_cast<std::uint8_t>(std::clamp(piece.bone, 0, 255))});
        }
    }

    Mesh& mesh;
};

}  // namespace

void BakeMesh(const std::vector<MeshPiece>& pieces, int seed, Mesh& mesh) {
    mesh.vertices.clear();
    mesh.indices.clear();
    Baker baker(mesh);
    RandomStream seeds(static_cast<std::uint64_t>(seed));
    for (const MeshPiece& piece : pieces) baker.AddPiece(piece, seeds.NextBits());
    mesh.MarkChanged();
}

}  // namespace Engine
