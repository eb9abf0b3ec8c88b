// Where the board puts things: square centres, captured slots for both local
// sides, the touch planes under either board family, picking squares through
// both cameras, and how pieces are dressed and turned.
#include <cmath>

#include "board/mesh_shapes.h"
#include "board/piece_meshes.h"
#include "board_scene_fixture.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/render.h"

using platform::Vector3;

namespace {

// One board family seen from one side: local_side is +1 for white and -1 for black, and is handed
// to the game as opt_side.
struct FamilyCase {
  const char* name;
  int style_board;
  int local_side;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class BoardFamilyTest : public BoardSceneTest, public ::testing::WithParamInterface<FamilyCase> {
 protected:
  // The base set-up comes first because starting a game needs the fixture's application. Both
  // parameters are put into the session state through StartGame, and the tests begin once the
  // scene has settled.
  void SetUp() override {
    BoardSceneTest::SetUp();
    StartGame(GameMode::OneP, [&](SessionManager::State& s) {
      s.style_board = GetParam().style_board;
      s.opt_side = GetParam().local_side;
    });
    WaitSettled();
  }
  // Read from the board in the scene, so the same expectations serve both families even if their
  // squares differ in size.
  float Square() { return board_->bPrefab->marker_sq_offset; }
};

// Squares are numbered along the ranks from a1: sq % 8 is the file and sq / 8 the rank. Square 28
// has file 4 and rank 3, which is e4, and must lie four sizes along x and three along z from a1.
TEST_P(BoardFamilyTest, SquareCentresFollowA1AndTheSquareSize) {
  const float s = Square();
  EXPECT_GE(s, 1.0f);
  EXPECT_LE(s, 1.25f);
  const Vector3 a1 = board_->square_positions[0];
  for (int sq = 0; sq < 64; ++sq) {
    const Vector3 expected{a1.x + static_cast<float>(sq % 8) * s, 0.01f, a1.z + static_cast<float>(sq / 8) * s};
    EXPECT_EQ(board_->square_positions[sq], expected) << sq;
  }
  // The board is centred on the origin.
  EXPECT_NEAR(a1.x + board_->square_positions[63].x, 0.0f, 1e-4f);
  EXPECT_NEAR(a1.z + board_->square_positions[63].z, 0.0f, 1e-4f);
}

// Each side has 18 slots in three lines of six. Both rows share their z values and have opposite x
// values.
TEST_P(BoardFamilyTest, CapturedRowsLieMirroredBesideTheBoard) {
  const float s = Square();
  const auto& white = board_->square_positions_Cap_W;
  const auto& black = board_->square_positions_Cap_B;
  ASSERT_EQ(white.size(), 18u);
  ASSERT_EQ(black.size(), 18u);
  // The slots run away from the local player's end, so the sign turns when black is at the near
  // side.
  const float z_direction = GetParam().local_side == 1 ? 1.0f : -1.0f;
  for (size_t j = 0; j < 18; ++j) {
    EXPECT_NEAR(white[j].x, -black[j].x, 1e-4f) << j;
    EXPECT_NEAR(white[j].z, black[j].z, 1e-4f) << j;
    // Half the board is four squares wide, so anything beyond that is past its edge.
    EXPECT_GT(white[j].x, 4.0f * s) << "outside the board";
  }
  // Columns run along z, one square apart; lines step inward every six slots.
  EXPECT_NEAR(white[1].z - white[0].z, z_direction * s, 1e-4f);
  // Slot 0 starts the outermost line; slots 6 and 12 start the next two, each one square nearer
  // the board.
  EXPECT_NEAR(white[0].x - white[6].x, s, 1e-4f);
  EXPECT_NEAR(white[6].x - white[12].x, s, 1e-4f);
}

TEST_P(BoardFamilyTest, TouchPlanesLieFlatOnEverySquareSizedToNineTenths) {
  const float s = Square();
  for (int sq = 0; sq < 64; ++sq) {
    // Touch planes are found by name, which is the plain square number from "0" to "63".
    const platform::GameObject* plane = Run([&] { return platform::GameObject::Find(std::to_string(sq)); });
    ASSERT_NE(plane, nullptr) << sq;
    EXPECT_EQ(plane->tag(), "touch_plane");
    EXPECT_TRUE(plane->transform().IsChildOf(board_->bPrefab->transform()));
    EXPECT_EQ(plane->transform().position(), board_->square_positions[sq]);
    // An up vector that points along y shows the plane lies flat even when the board set itself is
    // turned, as the modern one is.
    const Vector3 up = plane->transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << sq;
    const auto* box = plane->GetComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // With a square size of 1 the box is 0.9 wide, leaving a gap of 0.1 between neighbours.
    EXPECT_EQ(box->size(), (Vector3{0.9f * s, 0.045f, 0.9f * s}));
  }
}

// A round trip: each square is projected to a screen point, and picking at that point must give
// the same square back. It runs for the 3D view first and then for the flat one.
TEST_P(BoardFamilyTest, EverySquareIsPickedThroughBothCameras) {
  for (int view : {1, 0}) {
    Run([&] {
      SessionManager::S().pref_cam_3dMode = view;
      camera_->ApplyViewMode(true);
    });
    host_->Step();
    for (int sq = 0; sq < 64; ++sq) {
      const platform::Vector2 point = ScreenPointOf(sq);
      EXPECT_EQ(Run([&] { return TouchManager::SquareUnder(point); }), sq) << (view ? "3D " : "2D ") << sq;
    }
  }
}

TEST_P(BoardFamilyTest, SetIsTurnedByItsFamily) {
  const Vector3 angles = board_->bPrefab->transform().localEulerAngles();
  if (GetParam().style_board == 0) {
    EXPECT_NEAR(angles.x, 270.0f, 1e-3f);  // -90 as read back
  } else {
    EXPECT_EQ(angles, Vector3::Zero());
  }
  // The count shows that exactly one board set is in the scene, with no leftover from another
  // family.
  EXPECT_EQ(Run([] { return platform::GameObject::FindGameObjectsWithTag("BoardSet").size(); }), 1u);
}

INSTANTIATE_TEST_SUITE_P(Families, BoardFamilyTest,
                         ::testing::Values(FamilyCase{"ModernAsWhite", 0, 1}, FamilyCase{"ModernAsBlack", 0, -1},
                                           FamilyCase{"ClassicAsWhite", 1, 1}, FamilyCase{"ClassicAsBlack", 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares two separate games, one for each local side: the captured white slots keep their x and
// mirror their z.
TEST_F(BoardSceneTest, CapturedRowsOfBlackRunOppositeThoseOfWhite) {
  std::array<std::vector<Vector3>, 2> rows;
  for (int side : {1, -1}) {
    StartGame(GameMode::OneP, [&](SessionManager::State& s) { s.opt_side = side; });
    host_->Step();
    // The positions are copied out because the application is restarted before the next side is
    // set up. Index 0 holds the game as white, index 1 the game as black.
    rows[side == 1 ? 0 : 1] = board_->square_positions_Cap_W;
    RestartApp();
  }
  for (size_t j = 0; j < 18; ++j) {
    EXPECT_NEAR(rows[0][j].x, rows[1][j].x, 1e-4f);
    EXPECT_NEAR(rows[0][j].z, -rows[1][j].z, 1e-4f);
  }
}

TEST_F(BoardSceneTest, PiecesFaceTheirWayAndWearTheirMaterials) {
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.style_pieces = 0; });
  WaitSettled();
  const auto yaw = [&](std::string_view square) {
    return Run([&] { return PieceOn(square)->mesh->transform().localEulerAngles().y; });
  };
  // The turn follows the wing and not the colour: g1 and f8 on the king's side stand at 90
  // degrees, b1 and c8 on the queen's side at 270, and the king is not turned.
  EXPECT_NEAR(yaw("g1"), 90.0f, 1e-3f);
  EXPECT_NEAR(yaw("b1"), 270.0f, 1e-3f);
  EXPECT_NEAR(yaw("c8"), 270.0f, 1e-3f);
  EXPECT_NEAR(yaw("f8"), 90.0f, 1e-3f);
  EXPECT_NEAR(yaw("e1"), 0.0f, 1e-3f);
  const auto materials = [&](std::string_view square) {
    return Run([&] { return PieceOn(square)->mesh->GetComponent<platform::Renderer>()->sharedMaterials(); });
  };
  // A pawn has one material, while a queen has a second one for its trim, named gold in this
  // style. The two queens must differ in their first material, which carries the side's colour.
  EXPECT_EQ(materials("e2").size(), 1u);
  ASSERT_EQ(materials("d1").size(), 2u);
  EXPECT_NE(materials("d1")[0], materials("d1")[1]);
  EXPECT_NE(materials("d1")[1]->name.find("gold"), std::string::npos);
  EXPECT_NE(materials("d8")[0], materials("d1")[0]);

  RestartApp();
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.style_pieces = 1; });
  WaitSettled();
  // In the other piece style the trim wears the same material as the body, though both slots
  // remain.
  EXPECT_EQ(materials("d1")[0], materials("d1")[1]);
}

// Seen from the player, a knight shows its head in profile: above the foot it
// reaches farther across the board than toward the player.
TEST_F(BoardSceneTest, KnightsShowTheirProfileToThePlayer) {
  StartGame(GameMode::TwoP);
  WaitSettled();
  for (const char* square : {"b1", "g1", "b8", "g8"}) {
    SCOPED_TRACE(square);
    const auto [across, toward] = Run([&] {
      const platform::GameObject& object = *PieceOn(square)->mesh;
      const platform::Transform& model = object.transform();
      // Starting bounds far outside the scene, so the first vertex kept replaces all four.
      float min_x = 1e9f, max_x = -1e9f, min_z = 1e9f, max_z = -1e9f;
      for (const Vector3& v : object.GetComponent<platform::MeshFilter>()->mesh->vertices) {
        // The height is tested in the model's own coordinates, before the transform, and leaves
        // out the foot, whose width would hide the shape of the head.
        if (v.y < 0.35f) continue;
        const Vector3 w = model.TransformPoint(v);
        min_x = std::min(min_x, w.x), max_x = std::max(max_x, w.x);
        min_z = std::min(min_z, w.z), max_z = std::max(max_z, w.z);
      }
      return std::pair{max_x - min_x, max_z - min_z};
    });
    // x runs across the board and z toward the player, so the head must be at least half as long
    // again as it is deep.
    EXPECT_GT(across, 1.5f * toward);
  }
}

TEST_F(BoardSceneTest, ModelsAreSharedSolidMeshes) {
  StartGame(GameMode::TwoP);
  WaitSettled();
  const auto mesh_of = [&](std::string_view square) {
    return Run([&] { return PieceOn(square)->mesh->GetComponent<platform::MeshFilter>()->mesh; });
  };
  // A white and a black pawn share one mesh; the difference in colour comes from their materials.
  EXPECT_EQ(mesh_of("a2"), mesh_of("h7"));
  for (char letter : std::string("KQRBNP")) {
    const auto mesh = Run([&] { return piece_meshes::Model(letter); });
    ASSERT_NE(mesh, nullptr) << letter;
    EXPECT_TRUE(mesh->IsValid()) << letter;
    EXPECT_EQ(mesh->normals.size(), mesh->vertices.size()) << letter;
    EXPECT_EQ(mesh->uv.size(), mesh->vertices.size()) << letter;
    // Submeshes are present for the five letters other than P, matching the second material seen
    // on the queen.
    EXPECT_EQ(mesh->subMeshes.empty(), letter == 'P') << letter << ": the trim of every piece but the pawn";
    float top = 0.0f;
    for (const Vector3& v : mesh->vertices) top = std::max(top, v.y);
    EXPECT_GT(top, 0.4f) << letter;
    EXPECT_LT(top, 1.2f) << letter;
  }
  const auto height = [&](char letter) {
    const auto mesh = Run([&] { return piece_meshes::Model(letter); });
    float top = 0.0f;
    for (const Vector3& v : mesh->vertices) top = std::max(top, v.y);
    return top;
  };
  // Checks the order of heights, not exact sizes, so models may be reshaped as long as pawn stays
  // below rook, and bishop below queen below king.
  EXPECT_LT(height('P'), height('R'));
  EXPECT_LT(height('B'), height('Q'));
  EXPECT_LT(height('Q'), height('K'));
}

TEST(MeshShapes, TrianglesFaceTheirNormals) {
  const std::vector<platform::Mesh> shapes = {
      board_mesh::Slab({1, 0.2f, 2}, 0.05f), board_mesh::FlatRing(0.2f, 0.4f, 12), board_mesh::FlatQuad(1, 1),
      board_mesh::Extrude({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.4f}, {0, 1}}, 0.3f, 0.05f)};
  for (const platform::Mesh& mesh : shapes) {
    ASSERT_TRUE(mesh.IsValid());
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
      const auto a = static_cast<size_t>(mesh.triangles[i]), b = static_cast<size_t>(mesh.triangles[i + 1]),
                 c = static_cast<size_t>(mesh.triangles[i + 2]);
      // The cross product of two edges gives the side a triangle faces by its winding. It must not
      // point against the stored normal of its first corner; a triangle without area gives 0 and
      // passes.
      const Vector3 face = Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
      EXPECT_GE(Vector3::Dot(face, mesh.normals[a]), 0.0f) << mesh.name << " triangle " << i / 3;
    }
  }
  // A concave outline is filled without leaving its bounds: its cap area matches.
  const platform::Mesh notch = board_mesh::Extrude({{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}}, 0.2f, 0.0f);
  float front_area = 0.0f;
  for (size_t i = 0; i < notch.triangles.size(); i += 3) {
    const auto a = static_cast<size_t>(notch.triangles[i]);
    // Counts the cap that faces -z alone; the back cap and the side walls would add to the sum.
    if (notch.normals[a].z > -0.99f) continue;
    const Vector3 face = Vector3::Cross(notch.vertices[static_cast<size_t>(notch.triangles[i + 1])] - notch.vertices[a],
                                        notch.vertices[static_cast<size_t>(notch.triangles[i + 2])] - notch.vertices[a]);
    // Half the length of the cross product is the triangle's area.
    front_area += face.Magnitude() * 0.5f;
  }
  // The outline is a 2 by 2 square less a notch of base 2 and height 1: 4 - 1 = 3. Filling across
  // the notch would give more.
  EXPECT_NEAR(front_area, 3.0f, 1e-3f);
}

// The three moves end with a white pawn taking on d5, so white's captured row holds one black
// pawn. The board is then switched to the flat view, back to 3D, and finally to 3D without
// shadows, and the visible parts are checked each time.
TEST_F(BoardSceneTest, TwoDViewShowsOneIconPerPieceAndLiftsTheRows) {
  StartTwoPlayers();
  MakeMove("e2e4");
  WaitForLocalTurn();
  MakeMove("d7d5");
  WaitForLocalTurn();
  MakeMove("e4d5");
  WaitForLocalTurn();
  Run([&] {
    SessionManager::S().pref_cam_3dMode = 0;
    camera_->ApplyViewMode(true);
  });
  // The flags are in the order mesh, shadow, white icon, black icon.
  const auto parts = [&](PieceObject* p) {
    return Run([&] {
      return std::array<bool, 4>{p->mesh->activeSelf(), p->shadow->activeSelf(), p->icon_W->activeSelf(),
                                 p->icon_B->activeSelf()};
    });
  };
  EXPECT_EQ(parts(PieceOn("e1")), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(parts(PieceOn("e8")), (std::array<bool, 4>{false, false, false, true}));
  // The white row holds black pieces and shows them with black icons.
  EXPECT_EQ(parts(board_->board_pieces_cap_W[0].get()), (std::array<bool, 4>{false, false, false, true}));
  // In the flat view the capture root sits 100 units up; going back to 3D must return it to the
  // origin, as checked at the end.
  EXPECT_EQ(Run([&] { return board_->board_Capture_root[0]->transform().position(); }), (Vector3{0, 100, 0}));
  EXPECT_FALSE(Run([&] { return board_->bPrefab->board_side[0]->activeSelf(); }));
  EXPECT_EQ(board_->fx_type, 1);
  EXPECT_FALSE(Shown(board_->env_default));
  EXPECT_TRUE(Shown(board_->env_grad));

  Run([&] {
    SessionManager::S().pref_cam_3dMode = 1;
    camera_->ApplyViewMode(true);
  });
  EXPECT_EQ(parts(PieceOn("e1")), (std::array<bool, 4>{true, true, false, false}));
  // The server may turn shadows off.
  Run([&] {
    // The flag is set first and the view mode applied after it, in the same step as the other view
    // changes; the mesh must stay while its shadow goes.
    SessionManager::S().visual_disable_shadows = true;
    camera_->ApplyViewMode(true);
  });
  EXPECT_EQ(parts(PieceOn("e1")), (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(Run([&] { return board_->board_Capture_root[0]->transform().position(); }), Vector3::Zero());
  EXPECT_TRUE(Run([&] { return board_->bPrefab->board_side[0]->activeSelf(); }));
}

}  // namespace
