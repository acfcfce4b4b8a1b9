/*
 * Bakes meshes from YAML recipes and checks them by measuring, not by comparing vertex lists. Free
 * functions give the enclosed volume, the winding and the set of distinct corners; the fixture
 * writes recipes, boots and loads the result, or returns the fault text. Bounds, volume and
 * winding together show that a shape has its size, is closed and looks out. The last test reads
 * materials through the same loader.
 */
#include <set>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "support/engine_test.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// Positive, and equal to the enclosed volume, only where the mesh is closed and every triangle looks out.
float SignedVolume(const Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of the
    // triple product. What lies outside the mesh cancels out, so the origin need not be inside it.
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vec3& a = mesh.vertices[mesh.indices[i]].position;
        const Vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec3& c = mesh.vertices[mesh.indices[i + 2]].position;
        volume += glm::dot(a, glm::cross(c, b)) / 6;
    }
    return volume;
}

/// Counter-clockwise seen from the front, in left-handed space, turns the right-hand rule round.
bool WindingAgreesWithNormals(const Mesh& mesh) {
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        // The third corner comes before the second in the product to suit that winding. A triangle
        // without area gives 0 and fails as well.
        const Vec3 wound = glm::cross(mesh.vertices[mesh.indices[i + 2]].position - a.position,
                                      mesh.vertices[mesh.indices[i + 1]].position - a.position);
        if (glm::dot(wound, a.normal) <= 0) return false;
    }
    return true;
}

/// Rounded to a tenth of a millimetre, so that corners placed by different faces count as one.
std::set<std::array<float, 3>> Corners(const Mesh& mesh) {
    std::set<std::array<float, 3>> corners;
    // 0.50003 and 0.49998 both become 0.5. Adding 0 turns a rounded -0 into plain 0.
    const auto round = [](float value) { return std::round(value * 1e4f) / 1e4f + 0.0f; };
    for (const Vertex& vertex : mesh.vertices) {
        corners.insert({round(vertex.position.x), round(vertex.position.y), round(vertex.position.z)});
    }
    return corners;
}

class MeshRecipe : public EngineTest {
public:
    /// Starts afresh, so meshes baked before are gone.
    const Mesh& Bake(const std::string& name, const std::string& recipe) {
        Write("meshes/" + name + ".yaml", recipe);
        Boot();
        return Content::Get().Load<Mesh>(name);
    }

    /// Bakes several recipes in one run.
    std::vector<const Mesh*> BakeAll(const std::vector<std::string>& recipes) {
        // All files are written ahead of the single Boot, so the returned pointers can be used
        // side by side.
        for (size_t i = 0; i < recipes.size(); ++i) Write(fmt::format("meshes/m{}.yaml", i), recipes[i]);
        Boot();
        std::vector<const Mesh*> meshes;
        for (size_t i = 0; i < recipes.size(); ++i) meshes.push_back(&Content::Get().Load<Mesh>(fmt::format("m{}", i)));
        return meshes;
    }

    std::string FaultOf(const std::string& recipe) {
        try {
            // The count goes into the file name, so messages speak of faulty1.yaml, faulty2.yaml
            // and so on.
            Bake("faulty" + std::to_string(++faulty), recipe);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }

private:
    int faulty = 0;
};

TEST_F(MeshRecipe, EveryShapeBakesClosedWithItsSizeAndLooksOut) {
    // A hexagon of radius 0.5 has a corner on z, so it is narrower across x.
    const float across = std::sqrt(3.0f) / 4;
    // The area, 3 * sqrt(3) / 2 * r * r with r = 0.5, is about 0.65. It grows with the square of
    // the radius, so the ring from 1 to 2 below has 16 - 4 = 12 times as much.
    const float hexagon = 3 * std::sqrt(3.0f) / 2 * 0.25f;
    struct Case {
        const char* piece;
        Vec3 min;
        Vec3 max;
        float volume;
    };
    // For the bevelled cube, the twelve strips have a section of 0.1 * 0.1 / 2 and a length of
    // 0.8, 0.048 in all, and each corner cube of 0.001 loses five sixths, which leaves about
    // 0.945. The two-point lathe profile has the same volume as the one that starts and ends on
    // the axis, so its ends must be capped. The two extrusion outlines run opposite ways round,
    // and both must look out.
    const Case cases[] = {
        {"Box: {size: [1, 2, 3]}", {-0.5f, -1, -1.5f}, {0.5f, 1, 1.5f}, 6},
        // The cube less twelve edge strips and eight corners.
        {"Box: {size: 1, bevel: 0.1}", Vec3(-0.5f), Vec3(0.5f), 1 - 6 * 0.01f * 0.8f - 8 * 5 * 0.001f / 6},
        {"Cylinder: {segments: 6, size: [1, 2, 1]}", {-across, -1, -0.5f}, {across, 1, 0.5f}, 2 * hexagon},
        {"Cone: {segments: 6}", {-across, -0.5f, -0.5f}, {across, 0.5f, 0.5f}, hexagon / 3},
        // Somewhat less than the round sphere's 4.19.
        {"Sphere: {segments: 24, size: 2}", Vec3(-1), Vec3(1), 4.07f},
        {"Lathe: {segments: 6, profile: [[0, 0], [0.5, 0], [0.5, 1], [0, 1]]}",
         {-across, 0, -0.5f},
         {across, 1, 0.5f},
         hexagon},
        {"Lathe: {segments: 6, profile: [[0.5, 0], [0.5, 1]]}", {-across, 0, -0.5f}, {across, 1, 0.5f}, hexagon},
        // A ring of square section, from radius 1 to 2.
        {"Lathe: {segments: 6, profile: [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]]}",
         {-2 * 2 * across, 0, -2},
         {2 * 2 * across, 1, 2},
         3 * hexagon * 4},
        // An L, so that its faces are not convex.
        {"Extrusion: {outline: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 0.5}",
         {0, 0, -0.25f},
         {2, 2, 0.25f},
         1.5f},
        {"Extrusion: {outline: [[0, 0], [0, 1], [1, 1], [1, 0]], depth: 0.5, bevel: 0.1}",
         {0, 0, -0.25f},
         {1, 1, 0.25f},
         0.4616f},
    };
    int index = 0;
    for (const Case& shape : cases) {
        // The reference is good only for this round, as the next Bake boots again.
        const Mesh& mesh = Bake("shape" + std::to_string(index++), fmt::format("pieces: [{}]", shape.piece));
        EXPECT_THAT(mesh.bounds.min, IsNear(shape.min, 1e-4f)) << shape.piece;
        EXPECT_THAT(mesh.bounds.max, IsNear(shape.max, 1e-4f)) << shape.piece;
        EXPECT_NEAR(SignedVolume(mesh), shape.volume, 0.01f) << shape.piece;
        EXPECT_TRUE(WindingAgreesWithNormals(mesh)) << shape.piece;
    }
}

TEST_F(MeshRecipe, PiecesArePlacedTurnedAndScaledAndCarryTheirColourAndBone) {
    Write("palette.yaml", "leaf: '#336633'");
    const Mesh& mesh = Bake("placed", R"(
pieces:
  - Box: {size: [1, 2, 1], position: [0, 1, 0], color: leaf}
  - Box: {position: [3, 0, 0], rotation: [0, 0, 90], scale: [4, 1, 1], bone: 2})");
    // The second box is scaled before it is turned: 4 long on x, then upright, from -2 to 2 on y
    // and 2.5 to 3.5 on x. The volumes are 1 * 2 * 1 and 4 * 1 * 1, so 6 together.
    EXPECT_THAT(mesh.bounds.min, IsNear(Vec3(-0.5f, -2, -0.5f), 1e-4f));
    EXPECT_THAT(mesh.bounds.max, IsNear(Vec3(3.5f, 2, 0.5f), 1e-4f));
    EXPECT_NEAR(SignedVolume(mesh), 6, 1e-3f);
    // Pieces are appended in order: the front vertex is the first box's, which names no bone and
    // gets 0, and the back one is the second's, which names no colour and gets white.
    EXPECT_EQ(mesh.vertices.front().color, Color::FromHex("#336633"));
    EXPECT_EQ(mesh.vertices.front().bone, 0);
    EXPECT_EQ(mesh.vertices.back().bone, 2);
    EXPECT_EQ(mesh.vertices.back().color, WHITE);
}

TEST_F(MeshRecipe, AMirroredPieceIsAlsoBakedAsItsMirrorImageLookingOut) {
    const auto meshes =
        BakeAll({"pieces: [Cone: {position: [1, 0, 0], rotation: [0, 0, -30], jitter: 0.05, mirror: X}]",
                 "pieces: [Cone: {position: [1, 0, 0], rotation: [0, 0, -30], jitter: 0.05}]"});
    const Mesh& mesh = *meshes[0];
    EXPECT_NEAR(mesh.bounds.min.x, -mesh.bounds.max.x, 1e-5f);
    const auto corners = Corners(mesh);
    // Where x is 0, -x is -0, which compares equal, so a corner on the mirror plane is its own
    // partner.
    for (const auto& [x, y, z] : corners) EXPECT_TRUE(corners.contains({-x, y, z})) << x << " " << y << " " << z;
    // Mirroring turns the winding round. Were the triangles not flipped back, the image would
    // count as negative and the sum would come near 0.
    EXPECT_NEAR(SignedVolume(mesh), 2 * SignedVolume(*meshes[1]), 1e-4f);
    EXPECT_TRUE(WindingAgreesWithNormals(mesh));
}

TEST_F(MeshRecipe, TheSameSeedJittersTheSameAndTouchingCornersStayTogether) {
    const std::string rock = "pieces: [Sphere: {segments: 8, jitter: 0.1}]";
    const auto meshes =
        BakeAll({"pieces: [Sphere: {segments: 8}]", "seed: 7\n" + rock, "seed: 7\n" + rock, "seed: 8\n" + rock});
    const Mesh& plain = *meshes[0];
    const Mesh& first = *meshes[1];
    const Mesh& again = *meshes[2];
    const Mesh& other = *meshes[3];
    // These two files differ in name alone, so the jitter must come from the seed and not from the
    // file.
    EXPECT_EQ(Corners(first), Corners(again));
    EXPECT_NE(Corners(first), Corners(other));
    EXPECT_NE(Corners(first), Corners(plain));
    // No crack opens: as many distinct corners as before, and the shell still closes.
    EXPECT_EQ(Corners(first).size(), Corners(plain).size());
    EXPECT_GT(SignedVolume(first), 0.3f);
    EXPECT_TRUE(WindingAgreesWithNormals(first));
}

TEST_F(MeshRecipe, AFaultyRecipeIsReportedWithItsPlace) {
    // The first two messages contain the file's count, so those cases must stay in front. A box of
    // side 1 takes a bevel of up to 0.5, so 0.6 is refused.
    const std::pair<const char*, const char*> cases[] = {
        {"pieces:\n  - Spere: {size: 1}", "faulty1.yaml:2:5: unknown shape 'Spere'; did you mean 'Sphere'?"},
        {"pieces: [Box: {size: 1, bevel: 0.6}]", "faulty2.yaml:1:32: 'bevel' must be from 0 to half the smallest side"},
        {"pieces: [Box: {size: [1, 0, 1]}]", "'size' must be above 0 on every axis"},
        {"pieces: [Box: {profile: [[0, 1]]}]", "unknown key 'profile'"},
        {"pieces: [Lathe: {profile: [[0, 1]]}]", "'profile' needs two [radius, height] points or more"},
        {"pieces: [Lathe: {profile: [[-1, 0], [1, 1]]}]", "'profile' must keep every radius at 0 or more"},
        {"pieces: [Lathe]", "'profile' is required"},
        {"pieces: [Extrusion: {outline: [[0, 0], [1, 0]]}]", "'outline' needs three [x, y] points or more"},
        {"pieces: [Sphere: {segments: 2}]", "'segments' must be from 3 to 64"},
        {"pieces: [Box: {mirror: W}]", "unknown value 'W'"},
        {"pieces: [Box: {color: mauve}]", "mauve"},
        {"seed: 1", "'pieces' is required"},
    };
    for (const auto& [recipe, fault] : cases) EXPECT_THAT(FaultOf(recipe), HasSubstr(fault)) << recipe;
}

TEST_F(MeshRecipe, AMaterialReadsItsShadingAndBlendByName) {
    Write("materials/sea.yaml", "{shading: Water, blend: Transparent, color: '#2080C0', castsShadows: false}");
    Write("materials/odd.yaml", "{shading: Watr}");
    // Boot succeeds with odd.yaml on disk; its fault comes out when that material is loaded.
    Boot();
    const Material& sea = Content::Get().Load<Material>("sea");
    EXPECT_EQ(sea.shading, Material::Shading::Water);
    EXPECT_EQ(sea.blend, Material::Blend::Transparent);
    EXPECT_FALSE(sea.castsShadows);
    EXPECT_THAT([] { Content::Get().Load<Material>("odd"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("odd.yaml:1:11: unknown value 'Watr'; did you mean "
                                                               "'Water'?")));
}

}  // namespace
}  // namespace Testing
