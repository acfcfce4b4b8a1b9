/*
 * Draws a sprite as a quad of side 1 that the pose stretches to its size. Collect works out the
 * extent, cuts the quad to clipX through Crop, picks a rotation and a material, and adds one item
 * to the queue. Each renderer owns its quad, because cropping rewrites the vertices.
 */
#include "engine/ui/world_sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface_material.h"
#include "engine/ui/sprite.h"

namespace Engine {

WorldSpriteRenderer::WorldSpriteRenderer() : quad(std::make_unique<Mesh>()) {
    castsShadows = false;
    const Vec2 corners[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const Vec2& corner : corners) {
        // The v coordinate is flipped, so the top corners get v 0, the picture's first row.
        quad->vertices.push_back(
            {.position = Vec3(corner, 0), .normal = {0, 0, -1}, .uv = {corner.x + 0.5f, 0.5f - corner.y}});
    }
    // Both triangles are wound so that their edges' cross product points along -z, like the
    // normals.
    quad->indices = {0, 2, 1, 0, 3, 2};
    quad->MarkChanged();
}

WorldSpriteRenderer::~WorldSpriteRenderer() = default;

void WorldSpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Required("sprite", sprite);
    fields("size", size);
    fields("facesCamera", facesCamera);
    fields("pixelsPerUnit", pixelsPerUnit);
    fields("clipX", clipX);
}

void WorldSpriteRenderer::Crop(float left, float right) {
    // Without this check the mesh would be marked as changed on every frame.
    if (cropped == Vec2(left, right)) return;
    cropped = Vec2(left, right);
    // The corners go round from the bottom left: the first and the last are on the left.
    for (size_t i = 0; i < quad->vertices.size(); ++i) {
        Vertex& corner = quad->vertices[i];
        corner.position.x = i == 0 || i == 3 ? left : right;
        // The texture coordinate follows the edge, so the picture is cut and not squeezed: an edge
        // at 0.25 gets u 0.75.
        corner.uv.x = corner.position.x + 0.5f;
    }
    quad->MarkChanged();
}

void WorldSpriteRenderer::Collect(DrawQueue& queue) {
    if (!sprite) return;
    // With a size of 2 by 0 and a picture of 64 by 32, the height becomes 2 * 0.5 = 1.
    const Vec2 extent(size.x, size.y > 0 ? size.y : size.x * Ratio(sprite->size.y, sprite->size.x));
    const Transform& transform = GetTransform();
    const float x = transform.LocalPosition().x;
    // Turns the limits into fractions of the sprite's width about its centre. At x 1, with a width
    // of 4 and clipX from 0 to 2, left is -0.25 and right 0.25, the middle half.
    const float left = std::max(-0.5f, Ratio(clipX.x - x, extent.x, -0.5f));
    const float right = std::min(0.5f, Ratio(clipX.y - x, extent.x, 0.5f));
    if (right <= left) return;
    Crop(left, right);
    Quat rotation = transform.Rotation();
    // Taking the camera's rotation lays the quad parallel to the image plane.
    if (const Camera* camera = Camera::Main(); camera && facesCamera) rotation = camera->GetTransform().Rotation();
    const Mat4 pose = Compose(transform.Position(), rotation, Vec3(extent * Vec2(transform.WorldScale()), 1));
    const Material* shown = material;
    // Asks for the whole extent, not the cropped one, so that a sliding cut does not call for new
    // rasters.
    if (!shown) shown = sprite->MaterialAt(extent * Vec2(transform.WorldScale()) * pixelsPerUnit);
    if (!shown) shown = &PlainInterfaceMaterial();
    DrawItem& item = queue.Add(*quad, *shown, pose);
    item.properties = properties;
    item.sortOrder = sortOrder;
}

std::optional<Bounds> WorldSpriteRenderer::WorldBounds() const {
    const float reach = glm::length(size) * std::max(GetTransform().WorldScale().x, GetTransform().WorldScale().y);
    const Vec3 center = GetTransform().Position();
    return Bounds{center - Vec3(reach), center + Vec3(reach)};
}

}  // namespace Engine
