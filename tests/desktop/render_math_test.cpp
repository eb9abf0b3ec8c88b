/*
 * Checks the math behind the drawn picture on a headless host and on plain values. The matrix
 * tests build small scenes inside HeadlessHost::Run and hold Matrix4 against what Camera and the
 * transforms answer for the same points. The others cover a mesh hash that must follow the mesh's
 * contents, the sorting of materials by shader and alpha, and the rectangle SceneDamage wants
 * redrawn. SceneDamage keeps state between calls, so the order of Compare and Drawn matters in its
 * test.
 */
#include <gtest/gtest.h>

#include "platform/host/headless_host.h"
#include "platform/render/matrix4.h"
#include "platform/render/mesh_buffers.h"
#include "platform/render/scene_damage.h"
#include "platform/render/scene_renderer.h"
#include "platform/runtime/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/render.h"

namespace platform {
namespace {

// The renderer's matrices must put every point where the camera's own picking
// math says it is, or taps would land beside what is drawn.
TEST(RenderMathTest, ProjectionAgreesWithTheCamerasPicking) {
  // Width and height differ, so a projection that ignored or inverted the aspect would miss the
  // expected points.
  DeviceOptions options;
  options.screen_width = 720;
  options.screen_height = 1280;
  HeadlessHost host(options);
  host.Run([] {
    GameObject& rig = GameObject::Create("Rig");
    rig.transform().SetPosition({1.0f, 2.0f, -3.0f});
    rig.transform().SetLocalScale({2.0f, 2.0f, 2.0f});  // camera scale must not matter
    GameObject& eye = GameObject::Create("Eye", rig.transform());
    // Turning around all three axes exposes a wrong rotation order or sign in the view matrix.
    eye.transform().SetLocalEulerAngles({35.0f, -20.0f, 5.0f});
    Camera& camera = eye.AddComponent<Camera>();
    const Vector3 points[] = {{0, 0, 0}, {1.5f, -0.5f, 4.0f}, {-2.0f, 1.0f, 6.0f}, {3.0f, 3.0f, 2.0f}};
    for (bool ortho : {false, true}) {
      SCOPED_TRACE(ortho ? "orthographic" : "perspective");
      camera.SetOrthographic(ortho);
      camera.SetOrthographicSize(4.0f);
      camera.SetFieldOfView(50.0f);
      // The view matrix stands on the right because it acts on the point first. The product is
      // rebuilt for each mode, after the camera's settings have changed.
      Matrix4 clip = Matrix4::Projection(camera, camera.aspect()) * Matrix4::View(eye.transform());
      for (Vector3 p : points) {
        Vector3 expected = camera.WorldToViewportPoint(p);
        // The viewport z is the distance in front of the camera. A point at or behind the near
        // plane has no place in the picture to compare.
        if (expected.z <= camera.nearClipPlane()) continue;
        Vector3 ndc = clip.MultiplyPoint(p);
        // Clip coordinates run from -1 to 1 and viewport coordinates from 0 to 1, so 0 becomes (0
        // + 1) * 0.5 = 0.5, the centre.
        EXPECT_NEAR((ndc.x + 1) * 0.5f, expected.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f, expected.y, 1e-4f);
        // Depth has to stay strictly inside -1 to 1, or a point the camera can see would be
        // clipped away.
        EXPECT_GT(ndc.z, -1.0f);
        EXPECT_LT(ndc.z, 1.0f);
      }
    }
  });
}

// The parent stretches y by 3 and the child is turned 45 degrees inside that stretch. The result
// is sheared, which a world matrix made from one position, one rotation and one scale could not
// express.
TEST(RenderMathTest, WorldMatrixFollowsParentsAndNormalsStayPerpendicular) {
  HeadlessHost host;
  host.Run([] {
    GameObject& parent = GameObject::Create("Parent");
    parent.transform().SetLocalScale({1.0f, 3.0f, 1.0f});
    parent.transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    GameObject& child = GameObject::Create("Child", parent.transform());
    child.transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    child.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    Matrix4 world = Matrix4::World(child.transform());
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-1, 0.5f, 2}}) {
      Vector3 expected = child.transform().TransformPoint(p);
      Vector3 got = world.MultiplyPoint(p);
      EXPECT_NEAR(got.x, expected.x, 1e-4f);
      EXPECT_NEAR(got.y, expected.y, 1e-4f);
      EXPECT_NEAR(got.z, expected.z, 1e-4f);
    }
    // A surface's tangent stays perpendicular to its normal under the stretch.
    std::array<float, 9> n = NormalMatrix(world);
    // The nine values are stored column by column: n[0], n[1] and n[2] are the image of the x
    // axis.
    auto apply = [&](Vector3 v) {
      return Vector3{n[0] * v.x + n[3] * v.y + n[6] * v.z, n[1] * v.x + n[4] * v.y + n[7] * v.z,
                     n[2] * v.x + n[5] * v.y + n[8] * v.z};
    };
    // Subtracting two transformed points cancels the translation and leaves a direction. Locally
    // (1, 1, 0) and (1, -1, 0) have the dot product 1 - 1 = 0, which must survive when the tangent
    // goes through the world matrix and the normal through the normal matrix.
    Vector3 tangent = world.MultiplyPoint({1, 1, 0}) - world.MultiplyPoint({0, 0, 0});
    EXPECT_NEAR(Vector3::Dot(apply({1, -1, 0}), tangent), 0.0f, 1e-4f);
  });
}

// Moving a vertex and reversing a triangle keep all the counts the same, so a fingerprint built
// from sizes alone would fail here.
TEST(RenderMathTest, MeshFingerprintSeesEditsInPlace) {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.triangles = {0, 1, 2};
  const uint64_t before = MeshFingerprint(mesh);
  EXPECT_EQ(MeshFingerprint(mesh), before);
  Mesh moved = mesh;
  moved.vertices[2].y = 1.5f;  // an arrow stretched
  Mesh rewound = mesh;
  rewound.triangles = {0, 2, 1};
  Mesh with_uv = mesh;
  with_uv.uv = {{0, 0}, {1, 0}, {0, 1}};
  for (const Mesh* edited : {&moved, &rewound, &with_uv}) EXPECT_NE(MeshFingerprint(*edited), before);
}

// Either the shader or an alpha below 1 makes a material transparent: Standard is opaque at 1 and
// transparent at 0.5. Lighting is a separate question, as the transparent Diffuse shader is still
// lit.
TEST(RenderMathTest, MaterialsSortIntoOpaqueAndTransparentLitAndUnlit) {
  struct Case {
    const char* shader;
    float alpha;
    bool transparent;
    bool unlit;
  };
  const Case cases[] = {
      {"Standard", 1.0f, false, false},
      {"Standard", 0.5f, true, false},
      {"Unlit/Transparent", 1.0f, true, true},
      {"Unlit/Texture", 1.0f, false, true},
      {"Legacy Shaders/Transparent/Diffuse", 1.0f, true, false},
      {"Particles/Additive", 1.0f, true, true},
      {"", 1.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shader);
    Material m;
    m.shader = c.shader;
    m.color.a = c.alpha;
    EXPECT_EQ(IsTransparent(m), c.transparent);
    EXPECT_EQ(IsUnlit(m), c.unlit);
  }
}

// A part is an identity, a number standing for its look, and a rectangle given by two opposite
// corners. Compare only measures against the reference; Drawn makes the picture last compared the
// new reference.
TEST(SceneDamageTest, TheDamageIsWhatAppearedWentOrChangedSinceTheLastDrawnPicture) {
  const PixelRect screen{0, 0, 100, 200};
  int a = 0, b = 0, c = 0;  // three drawn things, known by address
  using Parts = std::vector<SceneDamage::Part>;
  const Parts first = {{&a, 1, {10, 10, 20, 20}}, {&b, 2, {50, 50, 60, 60}}};
  SceneDamage damage;
  EXPECT_EQ(damage.Compare(7, screen, first), screen) << "a first picture is drawn whole";
  damage.Drawn();
  EXPECT_TRUE(damage.Compare(7, screen, first).empty()) << "nothing changed";
  // a moves: where it was and where it is; not drawn, so the kept picture stays the first.
  const Parts moved = {{&a, 3, {30, 10, 40, 20}}, {&b, 2, {50, 50, 60, 60}}};
  // The old {10, 10, 20, 20} joined with the new {30, 10, 40, 20} gives {10, 10, 40, 20}; b is
  // unchanged and adds nothing.
  EXPECT_EQ(damage.Compare(7, screen, moved), (PixelRect{10, 10, 40, 20}));
  EXPECT_EQ(damage.Compare(7, screen, first), PixelRect{}) << "still compared with the drawn picture";
  // b recoloured in place, c arriving partly off screen, a gone.
  const Parts changed = {{&b, 9, {50, 50, 60, 60}}, {&c, 4, {90, 190, 130, 230}}};
  // a leaves damage from 10, 10 to 20, 20, b from 50, 50 to 60, 60, and c from 90, 190, cut off at
  // the screen's 100, 200. One rectangle around all three runs from 10, 10 to 100, 200.
  EXPECT_EQ(damage.Compare(7, screen, changed), (PixelRect{10, 10, 100, 200}));
  damage.Drawn();
  EXPECT_TRUE(damage.Compare(7, screen, changed).empty());
  // The parts are those just drawn, yet a different view number or viewport makes the kept picture
  // useless, so everything is damaged.
  EXPECT_EQ(damage.Compare(8, screen, changed), screen) << "another view";
  EXPECT_EQ(damage.Compare(7, {0, 0, 200, 100}, changed), (PixelRect{0, 0, 200, 100})) << "another viewport";
}

}  // namespace
}  // namespace platform
