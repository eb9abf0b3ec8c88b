/*
 * Checks on a headless device that a renderer asking for its own material is detached from the one
 * it shares, and that a mesh filled in by code can work out its normals and notice bad triangles.
 * The material test builds objects inside Run, while the mesh test needs no device.
 */
#include "platform/runtime/render.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/host/headless_host.h"
#include "platform/runtime/game_object.h"

namespace platform {
namespace {

TEST(RenderTest, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
  HeadlessHost host;
  host.Run([] {
    auto shared = std::make_shared<Material>();
    shared->color = Color(1, 0, 0);
    MeshRenderer& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // The first material() call gives a its own copy, so this blue and the scale below land there,
    // while b still points at shared and stays red.
    a.material().color = Color(0, 0, 1);
    a.material().mainTextureScale = {2, 3};
    EXPECT_EQ(b.sharedMaterial()->color, Color(1, 0, 0));
    EXPECT_EQ(shared->color, Color(1, 0, 0));
    EXPECT_EQ(a.material().color, Color(0, 0, 1));  // the copy is made once
    b.sharedMaterial()->color = Color(0, 1, 0);     // shared changes reach every user
    EXPECT_EQ(shared->color, Color(0, 1, 0));
    b.SetEnabled(false);
    EXPECT_FALSE(b.visible());
    EXPECT_TRUE(a.visible());
  });
}

TEST(RenderTest, MeshesBuiltAtRunTimeGetNormalsAndAreChecked) {
  Mesh quad;
  quad.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
  quad.triangles = {0, 1, 2, 0, 2, 3};
  ASSERT_TRUE(quad.IsValid());
  quad.RecalculateNormals();
  for (Vector3 n : quad.normals) EXPECT_EQ(n, Vector3::Up());  // clockwise seen from above
  // Four vertices allow indices 0 to 3, so 9 points at nothing, and seven indices no longer form
  // whole triangles.
  quad.triangles.push_back(9);
  EXPECT_FALSE(quad.IsValid());
}

}  // namespace
}  // namespace platform
