// Edits of one component of a transform's position or turn, and turning toward a point in the plane.
#pragma once

#include "engine/scene/transform.h"

namespace Morvik::SceneUti::TransformUtility {

using Engine::Transform;
using Engine::Vec2;

// World position.
void SetPosX(Transform& transform, float x);
void SetPosY(Transform& transform, float y);
void SetPosZ(Transform& transform, float z);
void IncrementPosX(Transform& transform, float x);
void IncrementPosY(Transform& transform, float y);
void IncrementPosZ(Transform& transform, float z);

// Local position.
void SetLocalPosX(Transform& transform, float x);
void SetLocalPosY(Transform& transform, float y);
void SetLocalPosZ(Transform& transform, float z);
void IncrementLocalPosX(Transform& transform, float x);
void IncrementLocalPosY(Transform& transform, float y);
void IncrementLocalPosZ(Transform& transform, float z);

// Local Euler angles, in degrees, as the transform reads them back.
void SetLocalEulerX(Transform& transform, float x);
void SetLocalEulerY(Transform& transform, float y);
void SetLocalEulerZ(Transform& transform, float z);
void IncrementLocalEulerX(Transform& transform, float x);
void IncrementLocalEulerY(Transform& transform, float y);
void IncrementLocalEulerZ(Transform& transform, float z);

/// Degrees from +x toward +y of the line from one point to the other.
float GetAngle(const Vec2& from, const Vec2& to);
/// Turns the transform about its forward axis toward a point of the xy plane, less `angleOffset` degrees.
void Look2D(Transform& transform, const Vec2& target, float angleOffset = 0);

}  // namespace Morvik::SceneUti::TransformUtility
