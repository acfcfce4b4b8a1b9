/*
 * Draws one mesh whose corners follow bones. CaptureBindPose, called on waking, stores for each
 * bone the inverse of its pose in the mesh's space; BoneMatrices combines these with the bones'
 * present poses, and both Collect and WorldBounds use the result. The stored poses match the bones
 * by index, so a change to the list of bones needs a new capture.
 */
#include "engine/graphics/skinned_mesh_renderer.h"

#include "engine/content/fields.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A transform scaled to nothing has no inverse; it is then left as it is.
Mat4 SafeInverse(const Mat4& matrix) {
    // The determinant shrinks with the cube of a uniform scale: 0.001 gives 1e-9 and is inverted,
    // while 0.00001 gives 1e-15 and yields the identity.
    return std::abs(glm::determinant(matrix)) > 1e-12f ? glm::inverse(matrix) : Mat4(1);
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("bones", bones);
}

void SkinnedMeshRenderer::Awake() {
    CaptureBindPose();
}

void SkinnedMeshRenderer::CaptureBindPose() {
    const Mat4 toMesh = SafeInverse(GetTransform().LocalToWorld());
    fromBindPose.clear();
    for (const Ref<Transform>& bone : bones) {
        // A missing bone still takes an entry, or the later ones would shift to the wrong bones.
        fromBindPose.push_back(bone ? SafeInverse(toMesh * bone->LocalToWorld()) : Mat4(1));
    }
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const Mat4 toMesh = SafeInverse(GetTransform().LocalToWorld());
    std::vector<Mat4> matrices;
    for (size_t i = 0; i < bones.size(); ++i) {
        const Mat4 bind = i < fromBindPose.size() ? fromBindPose[i] : Mat4(1);
        // Read from right to left: from the mesh's space into the bone's as it was bound, out to
        // the world by its present pose, and back into the mesh's space. If a bone bound at x = 2
        // now stands at x = 5, a corner at 3 becomes 1 and then 6. A bone that has not moved gives
        // the identity.
        matrices.push_back(bones[i] ? toMesh * bones[i]->LocalToWorld() * bind : Mat4(1));
    }
    return matrices;
}

void SkinnedMeshRenderer::Collect(DrawQueue& queue) {
    if (!mesh || LacksMaterial()) return;
    DrawItem& item = queue.Add(*mesh, *material, GetTransform().LocalToWorld());
    item.properties = properties;
    item.sortOrder = sortOrder;
    item.bones = BoneMatrices();
}

std::optional<Bounds> SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) return std::nullopt;
    // Each bone may carry any piece, so the box holds the whole mesh wherever any bone has taken it.
    const Mat4& toWorld = GetTransform().LocalToWorld();
    Bounds world{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    std::vector<Mat4> matrices = BoneMatrices();
    // Without bones the identity leaves the mesh's own box, where an empty loop would return the
    // inside-out one.
    if (matrices.empty()) matrices.emplace_back(1);
    for (const Mat4& bone : matrices) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point((corner & 1 ? mesh->bounds.max : mesh->bounds.min).x,
                             (corner & 2 ? mesh->bounds.max : mesh->bounds.min).y,
                             (corner & 4 ? mesh->bounds.max : mesh->bounds.min).z);
            const Vec3 moved = toWorld * bone * Vec4(point, 1);
            world.min = glm::min(world.min, moved);
            world.max = glm::max(world.max, moved);
        }
    }
    return world;
}

}  // namespace Engine
