// Draws a mesh whose pieces each follow a bone: a character whose limbs the animator turns.
//
//     SkinnedMeshRenderer: {mesh: characters/hero, material: lit, bones: [Hips, Hips/Head, Hips/ArmL, Hips/ArmR]}
//
// The mesh is made in the renderer's space, in the pose the bones have when the renderer wakes; `Vertex::bone`
// picks the bone that moves a corner. Each of `DrawItem::bones` takes the mesh's space to where that bone has
// carried it, still in the mesh's space, so a corner is drawn at `transform * bones[corner.bone] * position`.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Collect(DrawQueue& queue) override;
    std::optional<Bounds> WorldBounds() const override;

    Mesh* mesh = nullptr;
    /// Indexed by `Vertex::bone`; a missing bone leaves its corners where the mesh has them.
    std::vector<Ref<Transform>> bones;

    /// Takes the bones' present pose as the one the mesh is made in.
    void CaptureBindPose();
    std::vector<Mat4> BoneMatrices() const;

protected:
    bool NeedsMaterial() const override { return true; }

private:
    std::vector<Mat4> fromBindPose;
};

}  // namespace Engine
