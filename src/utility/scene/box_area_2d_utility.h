// The edges and corners of a box collider read as a flat area: its width and height are the box's x and y size,
// scaled by its object's local scale, about its object's world position. The box's own offset is not applied.
#pragma once

#include "engine/physics/collider.h"

namespace Morvik::SceneUti::BoxArea2DUtility {

using Engine::BoxCollider;
using Engine::Vec2;

Vec2 GetScaledSize(const BoxCollider& box);
Vec2 GetTopPos(const BoxCollider& box);
Vec2 GetBottomPos(const BoxCollider& box);
Vec2 GetRightPos(const BoxCollider& box);
Vec2 GetLeftPos(const BoxCollider& box);
Vec2 GetTopLeftPos(const BoxCollider& box);
Vec2 GetTopRightPos(const BoxCollider& box);
Vec2 GetBottomLeftPos(const BoxCollider& box);
Vec2 GetBottomRightPos(const BoxCollider& box);

}  // namespace Morvik::SceneUti::BoxArea2DUtility
