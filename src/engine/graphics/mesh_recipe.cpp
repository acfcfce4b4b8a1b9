/*
 * Turns a written recipe into mesh geometry. Mesh::Describe gathers the pieces, and each piece
 * takes its shape from the key of its entry before its fields are read, because the shape decides
 * which fields DescribeShape asks for. The checks keep values within what the shape builders and
 * the vertex format can hold. The pieces are only needed until BakeMesh has turned them into
 * triangles.
 */
#include "engine/graphics/mesh_recipe.h"

#include "engine/content/fields.h"
#include "engine/graphics/mesh.h"

namespace Engine {
namespace {

const std::vector<EnumName<MeshPiece::Shape>> SHAPES{
    {"Box", MeshPiece::Shape::Box},     {"Cylinder", MeshPiece::Shape::Cylinder},
    {"Cone", MeshPiece::Shape::Cone},   {"Sphere", MeshPiece::Shape::Sphere},
    {"Lathe", MeshPiece::Shape::Lathe}, {"Extrusion", MeshPiece::Shape::Extrusion},
};

void CheckSize(Fields& fields, const Vec3& size) {
    fields.Check(size.x > 0 && size.y > 0 && size.z > 0, "size", "must be above 0 on every axis");
}

// Baking clamps to the same range, so a count that passes is baked exactly as written.
void CheckSegments(Fields& fields, int segments) {
    fields.Check(segments >= 3 && segments <= 64, "segments", "must be from 3 to 64");
}

/// Whether the list was given; its length is then for the caller to check.
bool RequiredList(Fields& fields, const char* key, std::vector<Vec2>& list) {
    const DataNode* given = fields.TakeRequired(key);
    if (given) Read(*given, list, fields.Context());
    return given != nullptr;
}

}  // namespace

void Read(const DataNode& node, MeshPiece& piece, const ReadContext& context) {
    const DataNode entry = node.AsNamedEntry();
    const auto shape = ChooseName({.location = entry.keyLocation, .text = entry.key}, "shape", SHAPES, context);
    if (!shape) return;
    piece.shape = *shape;
    // Set before the fields are read, so that a written top still wins: a cone with top 0.3 is
    // baked as a blunt one.
    if (piece.shape == MeshPiece::Shape::Cone) piece.top = 0;
    Fields fields(entry, context);
    piece.Describe(fields);
    fields.Finish();
}

void MeshPiece::Describe(Fields& fields) {
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("color", color);
    fields.Enum("mirror", mirror, {{"None", Mirror::None}, {"X", Mirror::X}, {"Y", Mirror::Y}, {"Z", Mirror::Z}});
    fields("jitter", jitter);
    fields.Check(jitter >= 0, "jitter", "must be 0 or more");
    fields("bone", bone);
    // Each baked corner stores the bone in eight bits, hence the limit of 255.
    fields.Check(bone >= 0 && bone <= 255, "bone", "must be from 0 to 255");
    DescribeShape(fields);
}

void MeshPiece::DescribeShape(Fields& fields) {
    switch (shape) {
        case Shape::Box:
            fields("size", size);
            CheckSize(fields, size);
            fields("bevel", bevel);
            // Needs the size read first. Sides of 0.2, 0.3 and 0.2 allow a bevel up to 0.1; beyond
            // that, half a side less the bevel turns negative and the box's flat sides fold over
            // themselves.
            fields.Check(bevel >= 0 && bevel * 2 <= std::min({size.x, size.y, size.z}), "bevel",
                         "must be from 0 to half the smallest side");
            return;
        case Shape::Cylinder:
        case Shape::Cone:
            fields("top", top);
            fields.Check(top >= 0, "top", "must be 0 or more");
            [[fallthrough]];
        case Shape::Sphere:
            fields("size", size);
            CheckSize(fields, size);
            fields("segments", segments);
            CheckSegments(fields, segments);
            return;
        case Shape::Lathe:
            // An absent list skips these checks, since its length of zero would fail the count as
            // well.
            if (RequiredList(fields, "profile", profile)) {
                fields.Check(profile.size() >= 2, "profile", "needs two [radius, height] points or more");
                fields.Check(std::ranges::all_of(profile, [](const Vec2& point) { return point.x >= 0; }), "profile",
                             "must keep every radius at 0 or more");
            }
            fields("segments", segments);
            CheckSegments(fields, segments);
            return;
        case Shape::Extrusion:
            if (RequiredList(fields, "outline", outline)) {
                fields.Check(outline.size() >= 3, "outline", "needs three [x, y] points or more");
            }
            fields("depth", depth);
            fields.Check(depth > 0, "depth", "must be above 0");
            fields("bevel", bevel);
            // At half the depth the straight wall between the two bevels shrinks to nothing; any
            // more and its ends would swap places.
            fields.Check(bevel >= 0 && bevel * 2 <= depth, "bevel", "must be from 0 to half the depth");
            return;
    }
}

void Mesh::Describe(Fields& fields) {
    std::vector<MeshPiece> pieces;
    int seed = 0;
    fields("seed", seed);
    fields.Required("pieces", pieces);
    // Baking ends with MarkChanged, so the bounds and version are already up to date here.
    BakeMesh(pieces, seed, *this);
}

}  // namespace Engine
