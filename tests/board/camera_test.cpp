// The camera rig in the game scene: the layout preset by screen shape, the
// intro, the two-player side switch behind a fade, the view switch between the
// 3D and 2D cameras, dragging, the view reset and the demo fly-over.
#include "board/cam_demo_fly.h"
#include "board_scene_fixture.h"
#include "platform/runtime/application.h"

using platform::Vector3;

namespace {

// One row of the table. The width, height, layout flag, banner and board style are inputs; the
// preset, vignettes and distance_max are the results expected from them.
struct ScreenCase {
  const char* name;
  int width, height;
  int portrait_layout;
  int banner;
  int style_board;
  // Index into the rig's distance and position tables, used for the landscape and the portrait
  // pair alike.
  int preset;
  const char* vignettes;  // "wide", "mid", "small" or "none"
  float distance_max;
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure instead
// of the struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class LayoutPresetTest : public BoardSceneTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutPresetTest, PresetAndVignettesFollowTheScreenShape) {
  const ScreenCase& c = GetParam();
  StartGame(GameMode::TwoP, [&](SessionManager::State& s) {
    s.pref_cam_portraitMode = c.portrait_layout;
    s.ads_banner_enabled = c.banner;
    s.style_board = c.style_board;
  });
  // The scene runs a frame at the host's own size first. The case's size is written after that,
  // and SetUIScale is called by hand to make the rig read it.
  host_->Step();
  Run([&] {
    platform::DeviceContext::Current().application().screen_width = c.width;
    platform::DeviceContext::Current().application().screen_height = c.height;
    camera_->SetUIScale();
  });
  EXPECT_EQ(camera_->layout_preset, c.preset);
  // The stored layout choice picks the pair of tables, not the comparison of width with height;
  // the screen shape then picks the entry inside them.
  const auto& presets = c.portrait_layout ? camera_->layoutMode_distance_portrait : camera_->layoutMode_distance;
  const auto& points = c.portrait_layout ? camera_->layoutMode_pos_portrait : camera_->layoutMode_pos;
  // Board style 1 stands the camera 0.85 further back. PortraitShort, for example, expects entry 2
  // of the portrait distances plus 0.85.
  const float extra = c.style_board == 1 ? 0.85f : 0.0f;
  EXPECT_FLOAT_EQ(camera_->distance_target, presets[static_cast<size_t>(c.preset)] + extra);
  // The initial distance has to move together with the target, because ResetView later returns the
  // zoom to it.
  EXPECT_FLOAT_EQ(camera_->distance_initial, camera_->distance_target);
  EXPECT_EQ(camera_->target, points[static_cast<size_t>(c.preset)]);
  EXPECT_FLOAT_EQ(camera_->distanceMax, c.distance_max);
  // Portrait hides all three side vignette pairs whatever the row says. In landscape exactly one
  // pair is shown, so the loop also proves that the other two are off.
  const std::string shown = c.portrait_layout ? "none" : c.vignettes;
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Shown(camera_->fx_vignetting_wide[i]), shown == "wide");
    EXPECT_EQ(Shown(camera_->fx_vignetting_mid[i]), shown == "mid");
    EXPECT_EQ(Shown(camera_->fx_vignetting_small[i]), shown == "small");
  }
  EXPECT_EQ(Shown(camera_->fx_vignetting_botton_big), c.portrait_layout != 0);
  EXPECT_EQ(Shown(camera_->fx_vignetting_botton_small), c.portrait_layout == 0);
  // The flat camera's picture height follows the board style and the layout.
  host_->Step();
  const float size = Run([&] { return camera_->cm->orthographicSize(); });
  // In portrait the height grows with the aspect ratio so that the board's width still fits: 1920
  // / 1080 * 5.24 is about 9.32 for PortraitTall, and 1450 / 1000 * 5.54 is about 8.03 for
  // PortraitShort. Landscape uses a fixed height, 5.2 or 5.5 by board style.
  const float portrait_size = static_cast<float>(c.height) / static_cast<float>(c.width) * (c.style_board ? 5.54f : 5.24f);
  EXPECT_FLOAT_EQ(size, c.portrait_layout == 1 ? portrait_size : (c.style_board ? 5.5f : 5.2f));
}

// The landscape ratios are about 1.78, 1.45 and 1.33 for presets 0, 1 and 2. A banner moves the
// wide screen to preset 1 but leaves its wide vignettes, so the two are chosen separately. The
// same 1.45 ratio turned upright gives preset 2, not 1.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutPresetTest,
    ::testing::Values(ScreenCase{"Wide", 1920, 1080, 0, 0, 0, 0, "wide", 15},
                      ScreenCase{"WideWithBanner", 1920, 1080, 0, 1, 0, 1, "wide", 15},
                      ScreenCase{"Medium", 1450, 1000, 0, 0, 0, 1, "mid", 15},
                      ScreenCase{"Narrow", 1024, 768, 0, 0, 0, 2, "small", 15},
                      ScreenCase{"ClassicBoard", 1920, 1080, 0, 0, 1, 0, "wide", 15},
                      ScreenCase{"PortraitTall", 1080, 1920, 1, 0, 0, 0, "none", 25},
                      ScreenCase{"PortraitShort", 1000, 1450, 1, 0, 1, 2, "none", 25}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero width turns height over width into a division by zero, which is infinity in floating
// point. The rig has to ignore such a size and keep the distance it had.
TEST_F(BoardSceneTest, WindowOfZeroSizeKeepsTheLayout) {
  StartTwoPlayers();
  const float before = camera_->distance_target;
  Run([&] {
    platform::DeviceContext::Current().application().screen_width = 0;
    camera_->SetUIScale();
  });
  host_->Step();
  EXPECT_FLOAT_EQ(camera_->distance_target, before);
  // An infinite or NaN picture height would spoil the projection of every later frame, so the size
  // is checked after a frame has run with the zero width.
  EXPECT_TRUE(std::isfinite(Run([&] { return camera_->cm->orthographicSize(); })));
}

TEST_F(BoardSceneTest, IntroFadesInWhileTheRigSlidesHome) {
  StartGame(GameMode::TwoP);
  host_->Step();
  ASSERT_TRUE(camera_->camera_intro);
  // The layout preset is in force from the start.
  EXPECT_FLOAT_EQ(camera_->distance_target, camera_->layoutMode_distance[static_cast<size_t>(camera_->layout_preset)]);
  EXPECT_TRUE(camera_->animation_active);
  // Home is the rig's local origin, so the length of its local position is the distance still to
  // slide.
  EXPECT_GT(Run([&] { return camera_->transform().localPosition().Magnitude(); }), 1.0f);
  EXPECT_GT(camera_->fade_alpha, 0.9f);
  // The slide and the fade end separately, hence two waits: first for the intro flag, with the rig
  // home, then for the animation flag, with the picture clear.
  ASSERT_TRUE(host_->RunUntil([&] { return !camera_->camera_intro; }, 600));
  EXPECT_LT(Run([&] { return camera_->transform().localPosition().Magnitude(); }), 0.01f);
  ASSERT_TRUE(host_->RunUntil([&] { return !camera_->animation_active; }, 600));
  // Exact equality is meant: the fade must land on zero rather than creep towards it, and the
  // covering sprite is then switched off.
  EXPECT_EQ(camera_->fade_alpha, 0.0f);
  EXPECT_FALSE(Run([&] { return camera_->camFadeSprite->gameObject().activeSelf(); }));
  // The 3D camera looks at the board from white's side.
  const Vector3 eye = Run([&] { return camera_->cam_3D->transform().position(); });
  // White sits on the negative z side and y points up; the black side's view is the mirror image,
  // with z above 3.
  EXPECT_LT(eye.z, -3.0f);
  EXPECT_GT(eye.y, 3.0f);
}

TEST_F(BoardSceneTest, TwoPlayerMoveTurnsTheViewBehindADelayedFade) {
  StartTwoPlayers();
  MakeMove("e2e4");
  // A fade target of 1 shows that the turn has been requested; the alpha itself has not moved yet.
  ASSERT_TRUE(host_->RunUntil([&] { return camera_->cam_Fade_target == 1.0f; }, 300));
  // The delay: the picture stays clear for a second.
  host_->Step(50);
  EXPECT_EQ(camera_->fade_alpha, 0.0f);
  EXPECT_EQ(camera_->viewside_current, 1);
  ASSERT_TRUE(host_->RunUntil([&] { return camera_->animation_active; }, 60));
  // While the fade runs the board must report its visuals as not ready, which is what code waiting
  // for the board to settle has to see.
  EXPECT_FALSE(Run([&] { return chess_->GetVisualsState(); }));
  ASSERT_TRUE(host_->RunUntil([&] { return camera_->viewside_current == -1; }, 120));
  // The side may flip only when the picture is fully black, otherwise the player would see the
  // board jump. The half turn is on camRig, so the orbit angles that dragging changes stay
  // separate from it.
  EXPECT_EQ(camera_->fade_alpha, 1.0f);
  EXPECT_NEAR(Run([&] { return camera_->camRig->transform().localEulerAngles().y; }), 180.0f, 1e-3f);
  WaitForLocalTurn();
  EXPECT_EQ(camera_->fade_alpha, 0.0f);
  EXPECT_GT(Run([&] { return camera_->cam_3D->transform().position().z; }), 3.0f) << "now behind black";
}

TEST_F(BoardSceneTest, ViewSwitchesToTheFlatCameraAndBack) {
  StartTwoPlayers();
  Run([&] {
    // Writing the preference does not switch cameras by itself; ApplyViewMode reads it. With false
    // as its argument the switch goes through the fade.
    SessionManager::S().pref_cam_3dMode = 0;
    camera_->ApplyViewMode(false);
  });
  // Carried out at full black, then the picture fades in.
  EXPECT_TRUE(Shown(camera_->cam_3D));
  ASSERT_TRUE(host_->RunUntil([&] { return Shown(camera_->cam_2D); }, 120));
  EXPECT_EQ(camera_->fade_alpha, 1.0f);
  EXPECT_FALSE(Shown(camera_->cam_3D));
  // The main camera must follow the switch, since the fixture turns squares into touch points
  // through whichever camera is main.
  EXPECT_TRUE(Run([] { return platform::Camera::main()->orthographic(); }));
  EXPECT_TRUE(Run([&] { return PieceOn("e1")->icon_W->activeSelf(); }));
  // Icons read upright from white's side.
  EXPECT_NEAR(Run([&] { return PieceOn("e1")->icon_W->transform().localEulerAngles().y; }), 180.0f, 1e-3f);
  // The first fade has to finish before the way back is requested, so that the second switch is
  // seen to run a fade of its own.
  WaitSettled();

  Run([&] {
    SessionManager::S().pref_cam_3dMode = 1;
    camera_->ApplyViewMode(false);
  });
  ASSERT_TRUE(host_->RunUntil([&] { return Shown(camera_->cam_3D); }, 120));
  EXPECT_FALSE(Shown(camera_->cam_2D));
  EXPECT_TRUE(Run([&] { return PieceOn("e1")->mesh->activeSelf(); }));
  WaitSettled();
}

// The stored view and the overlay's request are the inputs; the three shown flags are the expected
// cameras, with exactly one true in each row.
struct OverlayCameraCase {
  const char* name;
  int view_3d;  // the stored view choice the game starts with
  bool demo;    // the overlay asks for the demo camera
  bool orbit_shown, flat_shown, demo_shown;
};

void PrintTo(const OverlayCameraCase& c, std::ostream* os) { *os << c.name; }

class OverlayCameraTest : public BoardSceneTest, public ::testing::WithParamInterface<OverlayCameraCase> {};

// The fly-over runs behind the overlays in the 3D view only: in the flat view
// it would show the flat piece pictures in perspective, so the flat camera stays.
TEST_P(OverlayCameraTest, DemoCameraOnlyFliesOverTheThreeDimensionalPieces) {
  const OverlayCameraCase& c = GetParam();
  StartGame(GameMode::TwoP, [&](SessionManager::State& s) { s.pref_cam_3dMode = c.view_3d; });
  WaitForLocalTurn();
  Run([&] { camera_->CamDemo(true); });
  // The Back rows enter the demo first and then leave it, so they check the return to the stored
  // view and not merely a game in which no demo ran.
  if (!c.demo) Run([&] { camera_->CamDemo(false); });
  host_->Step();
  EXPECT_EQ(Shown(camera_->cam_3D), c.orbit_shown);
  EXPECT_EQ(Shown(camera_->cam_2D), c.flat_shown);
  EXPECT_EQ(Shown(camera_->cam_Demo), c.demo_shown);
  // Checks the camera that really draws: it is orthographic exactly when the flat one is expected,
  // which object visibility alone would not prove.
  EXPECT_EQ(Run([] { return platform::Camera::main()->orthographic(); }), c.flat_shown);
}

INSTANTIATE_TEST_SUITE_P(Views, OverlayCameraTest,
                         ::testing::Values(OverlayCameraCase{"Demo3d", 1, true, false, false, true},
                                           OverlayCameraCase{"Demo2d", 0, true, false, true, false},
                                           OverlayCameraCase{"Back3d", 1, false, true, false, false},
                                           OverlayCameraCase{"Back2d", 0, false, false, true, false}),
                         [](const ::testing::TestParamInfo<OverlayCameraCase>& info) { return info.param.name; });

// The game start may turn the rig before the rig's own Start has run: the first
// request sets the rig up, and Start later neither repeats nor undoes that.
TEST_F(BoardSceneTest, FirstRequestSetsTheRigUpBeforeItsOwnStart) {
  StartTwoPlayers();
  // A second rig is built beside the scene's own, and the request is made in the same call that
  // adds the component, before a frame can run its Start.
  DragMouseOrbit* rig = Run([&] {
    platform::GameObject& root = platform::GameObject::Create("rig_probe");
    platform::GameObject& orbit = platform::GameObject::Create("rig_probe_orbit");
    orbit.transform().SetParent(&root.transform(), false);
    // Pitch 30 and yaw 45 are the angles the rig must read from its orbit object when it sets
    // itself up.
    orbit.transform().SetLocalEulerAngles({30.0f, 45.0f, 0.0f});
    auto& probe = root.AddComponent<DragMouseOrbit>();
    probe.cam_3D = orbit;
    // The starting distance 3 is not among 7, 8 and 9, so a target equal to a table entry proves
    // that the layout was applied, and the distinct entries show which one.
    probe.distance = 3.0f;
    probe.layoutMode_distance = {7.0f, 8.0f, 9.0f};
    probe.SwitchCamSide(-1, false, true);
    return &probe;
  });
  // The same expectations run before and after Start; the trace text tells which of the two passes
  // failed.
  const auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(rig->rotationXAxis, 30.0f, 1e-3f);
    EXPECT_NEAR(rig->rotationYAxis, 45.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rig->distance_target, rig->layoutMode_distance[static_cast<size_t>(rig->layout_preset)]);
    EXPECT_FLOAT_EQ(rig->distance_initial, rig->distance_target);
    EXPECT_FLOAT_EQ(rig->speed, 0.01f);
    // If Start set the side again, the requested -1 would be lost here in the second pass.
    EXPECT_EQ(rig->viewside_current, -1);
  };
  check("after the request");
  host_->Step(2);
  check("after the rig's Start");
}

TEST_F(BoardSceneTest, TwoPlayerFlatIconsTurnToTheSideToMove) {
  StartGame(GameMode::TwoP, [](SessionManager::State& s) { s.pref_cam_3dMode = 0; });
  WaitForLocalTurn();
  MakeMove("e2e4");
  // Waiting for the side as well as for the settled board keeps the check from passing over the
  // time before the turn takes place.
  ASSERT_TRUE(host_->RunUntil([&] { return Settled() && camera_->viewside_current == -1; }, 600));
  // Icons stand at 180 degrees for white's view and at 0 for black's. Both colours turn, so the
  // pawn now on e4 is checked along with the black king.
  EXPECT_NEAR(Run([&] { return PieceOn("e8")->icon_B->transform().localEulerAngles().y; }), 0.0f, 1e-3f);
  EXPECT_NEAR(Run([&] { return PieceOn("e4")->icon_W->transform().localEulerAngles().y; }), 0.0f, 1e-3f);
}

TEST_F(BoardSceneTest, RequestsDuringOneFadeAreAllCarriedOutAtBlack) {
  StartTwoPlayers();
  Run([&] {
    // The yaw and zoom are moved off their defaults by hand, so that ResetView has something to
    // undo.
    camera_->rotationYAxis = 40.0f;
    camera_->distance_target = camera_->distanceMin;
    SessionManager::S().pref_cam_3dMode = 0;
    // Both requests come before the picture is black. The second must join the first on the same
    // fade instead of replacing it.
    camera_->ApplyViewMode(false);
    camera_->ResetView();
  });
  ASSERT_TRUE(host_->RunUntil([&] { return camera_->fade_alpha == 1.0f; }, 120));
  EXPECT_TRUE(Shown(camera_->cam_2D)) << "the view switch was not dropped";
  EXPECT_NEAR(camera_->rotationYAxis, 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera_->distance_target, camera_->distance_initial);
  WaitSettled();
}

TEST_F(BoardSceneTest, DraggingTurnsAndPinchingZoomsOnlyWhileUnlocked) {
  StartTwoPlayers();
  Run([&] { camera_->CamEnable(true); });
  const float yaw = camera_->rotationYAxis;
  host_->TouchBegin(0, {600, 300});
  // Each move carries a delay one higher than the last, so the drag from x 600 to 1000 is spread
  // over 20 frames. The 40 steps below play it to its end at 21 and leave time for the motion to
  // die down.
  for (int i = 1; i <= 20; ++i) host_->TouchMove(0, {600.0f + 20.0f * static_cast<float>(i), 300.0f}, i);
  host_->TouchEnd(0, 21);
  host_->Step(40);
  EXPECT_NE(camera_->rotationYAxis, yaw);
  // A long upward drag never tips the pitch past its limits.
  host_->TouchBegin(0, {600, 100});
  for (int i = 1; i <= 120; ++i) host_->TouchMove(0, {600.0f, 100.0f + 20.0f * static_cast<float>(i)}, i);
  host_->TouchEnd(0, 121);
  // Stepping one frame at a time checks the limits throughout the drag; a single check at the end
  // would miss a brief overshoot.
  for (int i = 0; i < 140; ++i) {
    host_->Step();
    ASSERT_GE(camera_->rotationXAxis, -20.0f);
    ASSERT_LE(camera_->rotationXAxis, 80.0f);
  }
  // Spreading two fingers comes closer, within the zoom limits.
  const float far = camera_->distance_target;
  host_->TouchBegin(0, {500, 360});
  host_->TouchBegin(1, {700, 360});
  host_->TouchMove(0, {450, 360}, 1);
  host_->TouchMove(1, {750, 360}, 1);
  host_->Step(3);
  // The fingers go from 200 to 300 pixels apart, and the expected change is 2 * 100 * 0.01 = 2
  // units closer. If that passes the near limit, the result is distanceMin.
  EXPECT_NEAR(camera_->distance_target, std::max(far - 2.0f * 100.0f * 0.01f, camera_->distanceMin), 1e-3f);
  host_->TouchEnd(0);
  host_->TouchEnd(1);
  host_->Step(2);

  Run([&] { camera_->CamEnable(false); });
  const float locked_yaw = camera_->rotationYAxis, locked_zoom = camera_->distance_target;
  host_->TouchBegin(0, {600, 300});
  for (int i = 1; i <= 20; ++i) host_->TouchMove(0, {600.0f + 20.0f * static_cast<float>(i), 300.0f}, i);
  host_->TouchEnd(0, 21);
  host_->Step(40);
  // Exact equality also catches slow drift: once locked, neither the new drag nor motion left from
  // earlier ones may change the view.
  EXPECT_EQ(camera_->rotationYAxis, locked_yaw);
  EXPECT_EQ(camera_->distance_target, locked_zoom);
}

TEST_F(BoardSceneTest, DemoFliesTheFourDiagonalsInTurn) {
  StartTwoPlayers();
  Run([&] { camera_->CamDemo(true); });
  CamDemoFly* demo = Run([&] { return camera_->cam_Demo->GetComponent<CamDemoFly>(); });
  ASSERT_NE(demo, nullptr);
  EXPECT_TRUE(Shown(camera_->cam_Demo));
  EXPECT_FALSE(Shown(camera_->cam_3D));
  EXPECT_TRUE(Shown(demo->panel_root));
  struct Leg {
    int from, to;
    float yaw;
  };
  // With eight squares to a row, 18 to 45 climbs three rows and three columns, which is yaw 45.
  // Each later leg turns 90 degrees more, and the repeated first leg checks that the cycle wraps
  // around.
  const std::vector<Leg> legs = {{18, 45, 45}, {42, 21, 135}, {45, 18, 225}, {21, 42, 315}, {18, 45, 45}};
  for (const Leg& leg : legs) {
    const auto& from = board_->square_positions[static_cast<size_t>(leg.from)];
    const auto& to = board_->square_positions[static_cast<size_t>(leg.to)];
    // Only x and z are compared with the squares, because the camera flies at a height of its own.
    EXPECT_NEAR(demo->id_from.x, from.x, 1e-4f);
    EXPECT_NEAR(demo->id_from.z, from.z, 1e-4f);
    EXPECT_NEAR(demo->id_to.x, to.x, 1e-4f);
    EXPECT_NEAR(demo->id_to.z, to.z, 1e-4f);
    EXPECT_NEAR(Run([&] { return demo->transform().eulerAngles().y; }), leg.yaw, 1e-2f);
    // The leg is long enough for its fade before the next one starts.
    const float length = Vector3::Distance(demo->id_from, demo->id_to);
    EXPECT_GT(length, demo->border - demo->border_delata);
    const int next = (demo->side + 1) % CamDemoFly::kLegs;
    // The wait also ends if the side advances without a fade, so that a skipped fade fails the
    // next check instead of running into the time limit.
    ASSERT_TRUE(host_->RunUntil([&] { return demo->side == next || demo->fade_activated; }, 3000));
    EXPECT_TRUE(demo->fade_activated);
    // The loop goes on as soon as the side changes, so the next leg's end points and heading are
    // checked right at its start.
    ASSERT_TRUE(host_->RunUntil([&] { return demo->side == next; }, 3000));
  }
  Run([&] { camera_->CamDemo(false); });
  EXPECT_FALSE(Shown(camera_->cam_Demo));
  EXPECT_FALSE(Shown(demo->panel_root));
  EXPECT_TRUE(Shown(camera_->cam_3D));
}

}  // namespace
