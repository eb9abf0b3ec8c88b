// The game in a real window: a virtual X display with Mesa's software renderer,
// driven by a click script the way a player would play, checked on the pictures.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <vector>
#include <sstream>
#include <string>
#include <vector>

#include "platform/render/frame_renderer.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// The whole run is bounded, so a hang fails the test instead of blocking the suite.
constexpr int kTimeoutSeconds = 240;

struct Rgb {
  int r = 0, g = 0, b = 0;
  int Distance(Rgb o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// The colour the renderer clears to, where nothing is drawn.
Rgb ClearColour() {
  auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return {byte(FrameRenderer::kClear[0]), byte(FrameRenderer::kClear[1]), byte(FrameRenderer::kClear[2])};
}

struct GameRun {
  int exit_code = -1;
  std::string output;
  // Screen points the script logged, by target (origin bottom left).
  std::map<std::string, std::pair<int, int>> points;
};

bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps)";
    dir_ = fs::temp_directory_path() / ("window_play_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "shots");
  }
  void TearDown() override {
    // Kept on failure, so the pictures can be looked at.
    if (!HasFailure() && !dir_.empty()) fs::remove_all(dir_);
  }

  GameRun Play(const std::string& script, int scene) {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string command =
        "cd " + dir_.string() + " && LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout " +
        std::to_string(kTimeoutSeconds) + " xvfb-run -a -s '-screen 0 " + std::to_string(kWidth + 80) + "x" +
        std::to_string(kHeight + 120) + "x24' " + BUILD_DIR "/chess_game --verbose --size " +
        std::to_string(kWidth) + "x" + std::to_string(kHeight) + " --scene " + std::to_string(scene) +
        " --data-dir data --script script.txt --screenshot-dir shots > output.txt 2>&1";
    GameRun run;
    const int status = std::system(command.c_str());
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFile(dir_ / "output.txt");
    std::regex point(R"(point (.+) (-?\d+) (-?\d+))");
    for (std::sregex_iterator it(run.output.begin(), run.output.end(), point), end; it != end; ++it) {
      run.points[(*it)[1]] = {std::stoi((*it)[2]), std::stoi((*it)[3])};
    }
    return run;
  }

  SurfacePtr Shot(const std::string& name) {
    SurfacePtr image(IMG_Load((dir_ / "shots" / (name + ".png")).string().c_str()));
    EXPECT_TRUE(image) << name << ".png was not written";
    if (!image) return nullptr;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // The game may turn the screen to landscape; the window turns with it.
    EXPECT_EQ(rgba->w * rgba->h, kWidth * kHeight);
    return rgba;
  }

  // The pixel at a screen point (origin bottom left, as the script logs it).
  static Rgb At(SDL_Surface* image, std::pair<int, int> point) {
    int x = std::clamp(point.first, 0, image->w - 1);
    int y = std::clamp(image->h - 1 - point.second, 0, image->h - 1);
    const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }

  // Share of the image's pixels close to the clear colour.
  static double ClearShare(SDL_Surface* image) {
    long clear = 0;
    for (int y = 0; y < image->h; y += 4) {
      for (int x = 0; x < image->w; x += 4) {
        if (At(image, {x, y}).Distance(ClearColour()) < 12) ++clear;
      }
    }
    return static_cast<double>(clear) / ((image->w / 4) * (image->h / 4));
  }


  // Around a point, both the label's text colour and its background: text is drawn.
  static bool ShowsText(SDL_Surface* image, std::pair<int, int> centre) {
    Rgb first = At(image, centre);
    int far = 0;
    for (int dy = -12; dy <= 12; dy += 2) {
      for (int dx = -60; dx <= 60; dx += 2) {
        if (At(image, {centre.first + dx, centre.second + dy}).Distance(first) > 120) ++far;
      }
    }
    return far > 20;
  }

  fs::path dir_;
};

// The position after the engine's answer to 1.e4, from the line F1 logs.
std::string LoggedFen(const std::string& output) {
  std::smatch m;
  std::regex fen(R"(([1-8pnbrqkPNBRQK]+/){7}[1-8pnbrqkPNBRQK]+ [wb] \S+ \S+ \d+ \d+)");
  std::string last;
  for (std::sregex_iterator it(output.begin(), output.end(), fen), end; it != end; ++it) last = (*it)[0];
  return last;
}

const char* const kPlayE4 =
    "point #touch_plane/12\n"  // e2
    "point #touch_plane/28\n"  // e4
    "point #touch_plane/16\n"  // a3, a dark square
    "point #touch_plane/17\n"  // b3, a light one
    "screenshot board_before\n"
    "tap #touch_plane/12\n"
    "wait 0.5\n"
    "tap #touch_plane/28\n"
    // Black's answer leaves the first four ranks as they are after 1.e4.
    "wait_log /4P3/8/PPPP1PPP/RNBQKBNR w 90\n"
    "wait 2\n"
    "screenshot board_3d\n"
    "tap UI Root/panel_game/button_viewGroup\n"
    "wait 0.5\n"
    "tap UI Root/panel_game/view_group/button_viewSwitch\n"
    "wait 3\n"
    "screenshot board_2d\n";

// From the first start: the consent scene, the language choice, the main menu,
// the game options (white) and the computer's options, to the game.
const char* const kWalkToGame =
    "wait_object UI Root/tapToPlay/button_tap 60\n"
    "wait 1.5\n"
    "tap UI Root/tapToPlay/button_tap\n"
    "wait_object UI Root/InitialSettingsMenu/root_LangSelect/0 30\n"
    "wait 1.5\n"
    "tap UI Root/InitialSettingsMenu/root_LangSelect/0\n"
    "wait_object UI Root/MainMenu/button_1p 20\n"
    "wait 1.5\n"
    "point UI Root/MainMenu/button_1p/menu_one_player\n"
    "screenshot menu\n"
    "tap UI Root/MainMenu/button_1p\n"
    "wait_object UI Root/GameMenu/opt_side_white 20\n"
    "wait 1.5\n"
    "tap UI Root/GameMenu/opt_side_white\n"
    "tap UI Root/GameMenu/button_forward\n"
    "wait_object UI Root/AIMenu/button_forward 20\n"
    "wait 1.5\n"
    "tap UI Root/AIMenu/button_forward\n"
    "wait_object #touch_plane/12 60\n"
    "wait 4\n";

TEST_F(WindowPlayTest, MenusLeadToAOnePlayerGameThatShowsTheMoveIn3DAnd2D) {
  GameRun run = Play(std::string(kWalkToGame) + kPlayE4 + "quit\n", 0);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::string fen = LoggedFen(run.output);
  ASSERT_FALSE(fen.empty()) << run.output;
  // White's pawn stands on e4 and the engine has answered: white is to move.
  EXPECT_NE(fen.find("/4P3/"), std::string::npos) << fen;
  EXPECT_NE(fen.find(" w "), std::string::npos) << fen;

  SurfacePtr menu = Shot("menu");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(run.points.count("UI Root/MainMenu/button_1p/menu_one_player")) << run.output;
  EXPECT_TRUE(ShowsText(menu.get(), run.points["UI Root/MainMenu/button_1p/menu_one_player"]));

  SurfacePtr before = Shot("board_before"), after = Shot("board_3d");
  ASSERT_TRUE(before && after);
  for (const char* square : {"#touch_plane/12", "#touch_plane/28", "#touch_plane/16", "#touch_plane/17"}) {
    ASSERT_TRUE(run.points.count(square)) << square << "\n" << run.output;
  }
  const Rgb clear = ClearColour();
  Rgb dark = At(after.get(), run.points["#touch_plane/16"]), light = At(after.get(), run.points["#touch_plane/17"]);
  // Both square colours are drawn, and differ.
  EXPECT_GT(dark.Distance(clear), 30);
  EXPECT_GT(light.Distance(clear), 30);
  EXPECT_GT(dark.Distance(light), 30);
  // The pawn left e2 and stands on e4: both squares changed in the picture.
  EXPECT_GT(At(before.get(), run.points["#touch_plane/12"]).Distance(At(after.get(), run.points["#touch_plane/12"])), 30);
  EXPECT_GT(At(before.get(), run.points["#touch_plane/28"]).Distance(At(after.get(), run.points["#touch_plane/28"])), 30);
  EXPECT_LT(ClearShare(after.get()), 0.5);

  // The flat view shows the board on the whole screen as well.
  SurfacePtr flat = Shot("board_2d");
  ASSERT_TRUE(flat);
  EXPECT_GT(At(flat.get(), run.points["#touch_plane/16"]).Distance(clear), 30);
  EXPECT_LT(ClearShare(flat.get()), 0.5);
}

// Pictures on the game screen: a flag beside a player's name, an icon on each
// button of the game panel and on the replay player's play button.
const char* const kPictures =
    "wait 3\n"
    "point UI Root/panel_game/element_PlayerStats_1/playerstats_root/flag\n"
    "point UI Root/panel_game/button_pause\n"
    "point UI Root/panel_game/button_moveUndo\n"
    "screenshot pictures_game\n"
    "tap UI Root/panel_game/button_pause\n"
    "wait 1\n"
    "tap UI Root/gamePause/gamePause_set_offline/button_resign\n"
    "wait_object UI Root/panel_gameOver/buttons_group/btn_replay 20\n"
    "wait 3\n"
    "tap UI Root/panel_gameOver/buttons_group/btn_replay\n"
    "wait_object UI Root/pgn_Player/btn_autoplay 20\n"
    "wait 1\n"
    "point UI Root/pgn_Player/btn_autoplay\n"
    "screenshot pictures_replay\n";

// The pixels of a box of half-size rx x ry around a screen point (origin bottom left).
std::vector<Rgb> PixelsAround(SDL_Surface* image, std::pair<int, int> centre, int rx, int ry) {
  std::vector<Rgb> pixels;
  for (int dy = -ry; dy <= ry; ++dy) {
    for (int dx = -rx; dx <= rx; ++dx) {
      const int x = std::clamp(centre.first + dx, 0, image->w - 1);
      const int y = std::clamp(image->h - 1 - (centre.second + dy), 0, image->h - 1);
      const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
      pixels.push_back({p[0], p[1], p[2]});
    }
  }
  return pixels;
}

// Distinct colours (at 5 bits a channel) in such a box.
int ColoursAround(SDL_Surface* image, std::pair<int, int> centre, int rx, int ry) {
  std::set<int> colours;
  for (const Rgb& c : PixelsAround(image, centre, rx, ry)) {
    colours.insert((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3));
  }
  return static_cast<int>(colours.size());
}

// Pixels of a square box that stand out from its corner's colour (the
// button's face, whichever the theme made it): an icon's glyph on its button.
int GlyphAround(SDL_Surface* image, std::pair<int, int> centre, int r) {
  const std::vector<Rgb> pixels = PixelsAround(image, centre, r, r);
  if (pixels.empty()) return 0;
  const Rgb face = pixels.front();
  int n = 0;
  for (const Rgb& c : pixels) n += c.Distance(face) > 90 ? 1 : 0;
  return n;
}

TEST_F(WindowPlayTest, FlagsShowTheirPicturesAndButtonsTheirIcons) {
  GameRun run = Play(std::string(kWalkToGame) + kPictures + "quit\n", 0);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  for (const char* target : {"UI Root/panel_game/element_PlayerStats_1/playerstats_root/flag",
                             "UI Root/panel_game/button_pause", "UI Root/panel_game/button_moveUndo",
                             "UI Root/pgn_Player/btn_autoplay"}) {
    ASSERT_TRUE(run.points.count(target)) << target << "\n" << run.output;
  }
  SurfacePtr game = Shot("pictures_game");
  ASSERT_TRUE(game);
  // The opponent's flag, whichever the game drew, is a picture: a flat box
  // holds one colour, the unknown flag's grey a shaded few, a country's more.
  EXPECT_GT(ColoursAround(game.get(), run.points["UI Root/panel_game/element_PlayerStats_1/playerstats_root/flag"], 9, 6),
            2);
  // Each button holds its glyph: pixels apart from the button's colour, neither
  // none (an empty box) nor all (a box of another colour).
  constexpr int kButtonRadius = 12;
  constexpr int kBox = (2 * kButtonRadius + 1) * (2 * kButtonRadius + 1);
  for (const char* button : {"UI Root/panel_game/button_pause", "UI Root/panel_game/button_moveUndo"}) {
    const int white = GlyphAround(game.get(), run.points[button], kButtonRadius);
    EXPECT_GT(white, kBox / 20) << button;
    EXPECT_LT(white, kBox / 2) << button;
  }
  SurfacePtr replay = Shot("pictures_replay");
  ASSERT_TRUE(replay);
  const int play = GlyphAround(replay.get(), run.points["UI Root/pgn_Player/btn_autoplay"], kButtonRadius);
  EXPECT_GT(play, kBox / 20);
  EXPECT_LT(play, kBox / 2);
}

// --- Readable screens: every label at least 14 pixels high, its text inside its
// box, nothing overlapping, in each language and both screen shapes. ---

// One label as the window logs it beside a screenshot (NAME.labels.txt).
struct LabelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // image pixels, top row 0
  int pixel_size = 0;
  std::string path;
  bool Contains(int x, int y, int margin) const {
    return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
  }
  bool Overlaps(const LabelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::vector<LabelBox> ReadLabelBoxes(const fs::path& file) {
  std::vector<LabelBox> boxes;
  std::ifstream in(file);
  LabelBox b;
  while (in >> b.x0 >> b.y0 >> b.x1 >> b.y1 >> b.pixel_size && std::getline(in >> std::ws, b.path)) boxes.push_back(b);
  return boxes;
}

struct ReadableCase {
  const char* name;
  int language;  // "lang_selected2": the language id + 1
  bool portrait;
  bool view_3d;
};
void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class WindowReadableTest : public WindowPlayTest, public ::testing::WithParamInterface<ReadableCase> {
 protected:
  // The stored choices of a returning player, and saved games when given.
  void Store(const ReadableCase& c, const std::string& replays = "") {
    fs::create_directories(dir_ / "data");
    std::ofstream(dir_ / "data" / "shared_prefs.xml")
        << "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<map>\n"
        << "<string name=\"appVersion\">2.0</string>\n<int name=\"appVersion_upgreaded\" value=\"6\" />\n"
        << "<int name=\"lang_selected2\" value=\"" << c.language << "\" />\n"
        << "<int name=\"location_request_tried\" value=\"1\" />\n"
        << "<int name=\"pref_cam_3dMode\" value=\"" << (c.view_3d ? 1 : 0) << "\" />\n"
        << "<int name=\"pref_cam_portraitMode\" value=\"" << (c.portrait ? 1 : 0) << "\" />\n"
        << "<string name=\"Player_Name\">Konstantin_Vladimirov</string>\n"
        << "<string name=\"user_consent_acceptance\">63934545694</string>\n</map>\n";
    if (!replays.empty()) std::ofstream(dir_ / "data" / "SavedReplays.xml") << replays;
  }

  // The shot's text stays inside the labels' boxes: every pixel the text
  // changed lies in the box of a label drawn, each printed 14 pixels or more.
  std::vector<LabelBox> ExpectTextInsideBoxes(const std::string& name) {
    SurfacePtr shot = Shot(name), bare = Shot(name + "_notext");
    const std::vector<LabelBox> boxes = ReadLabelBoxes(dir_ / "shots" / (name + ".labels.txt"));
    if (!shot || !bare) return boxes;
    EXPECT_FALSE(boxes.empty()) << name;
    for (const LabelBox& b : boxes) EXPECT_GE(b.pixel_size, 14) << name << ": " << b.path;
    int outside = 0, drawn = 0;
    std::string first;
    for (int y = 0; y < shot->h; ++y) {
      for (int x = 0; x < shot->w; ++x) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        const auto* q = static_cast<const Uint8*>(bare->pixels) + y * bare->pitch + x * 4;
        if (Rgb{p[0], p[1], p[2]}.Distance({q[0], q[1], q[2]}) < 40) continue;
        ++drawn;
        bool inside = false;
        for (const LabelBox& b : boxes) inside = inside || b.Contains(x, y, 1);
        if (!inside && outside++ == 0) first = std::to_string(x) + "," + std::to_string(y);
      }
    }
    EXPECT_GT(drawn, 500) << name << ": the picture shows hardly any text";
    EXPECT_EQ(outside, 0) << name << ": text pixels outside every label's box, the first at " << first;
    return boxes;
  }

  // No two labels under a part of the tree lie over each other.
  static void ExpectApart(const std::vector<LabelBox>& boxes, const std::string& under, const std::string& shot) {
    std::vector<const LabelBox*> part;
    for (const LabelBox& b : boxes) {
      if (b.path.find(under) != std::string::npos) part.push_back(&b);
    }
    EXPECT_FALSE(part.empty()) << shot << ": no label under " << under;
    for (size_t i = 0; i < part.size(); ++i) {
      for (size_t j = i + 1; j < part.size(); ++j) {
        EXPECT_FALSE(part[i]->Overlaps(*part[j])) << shot << ": " << part[i]->path << " lies over " << part[j]->path;
      }
    }
  }
};

// The game, its end after a resignation, and the quit dialog over it.
const char* const kGameOverAndQuit =
    "wait_object #touch_plane/12 60\n"
    "wait 4\n"
    "screenshot readable_game\n"
    "tap UI Root/panel_game/button_pause\n"
    "wait 1\n"
    "tap UI Root/gamePause/gamePause_set_offline/button_resign\n"
    "wait_object UI Root/panel_gameOver/buttons_group/btn_exit 20\n"
    "wait 2\n"
    "point UI Root/panel_gameOver/buttons_group/btn_exit\n"
    "screenshot readable_gameover\n"
    "key Escape\n"
    "wait 1\n"
    "screenshot readable_quit\n"
    "key Escape\n"
    "wait 1\n"
    "screenshot readable_quit_closed\n"
    "quit\n";

TEST_P(WindowReadableTest, GameScreenGameOverPanelAndQuitDialogReadInsideTheirBoxes) {
  const ReadableCase& c = GetParam();
  Store(c);
  GameRun run = Play(kGameOverAndQuit, 2);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  ExpectTextInsideBoxes("readable_game");
  const std::vector<LabelBox> over = ExpectTextInsideBoxes("readable_gameover");
  ExpectApart(over, "panel_gameOver", "game over");
  // The buttons stand centred under the result: the reason, the middle of the
  // two players' results and the last button share one centre.
  const int menu_x = run.points["UI Root/panel_gameOver/buttons_group/btn_exit"].first;
  std::vector<int> results;
  for (const LabelBox& b : over) {
    const int centre = (b.x0 + b.x1) / 2;
    if (b.path.find("reasons/") != std::string::npos) {
      EXPECT_NEAR(centre, menu_x, 2) << b.path;
    }
    if (b.path.find("/info_Wins") != std::string::npos || b.path.find("/info_Looses") != std::string::npos) {
      results.push_back(centre);
    }
  }
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NEAR((results[0] + results[1]) / 2, menu_x, 2);
  const std::vector<LabelBox> quit = ExpectTextInsideBoxes("readable_quit");
  ExpectApart(quit, "QuitDialog", "quit dialog");
  // A second Escape closed the dialog, and nothing else.
  const std::vector<LabelBox> after = ReadLabelBoxes(dir_ / "shots" / "readable_quit_closed.labels.txt");
  for (const LabelBox& b : after) EXPECT_EQ(b.path.find("QuitDialog"), std::string::npos) << b.path;
  EXPECT_TRUE(std::any_of(after.begin(), after.end(),
                          [](const LabelBox& b) { return b.path.find("panel_gameOver") != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, WindowReadableTest,
    ::testing::Values(ReadableCase{"english_portrait", 1, true, true}, ReadableCase{"english_landscape", 1, false, true},
                      ReadableCase{"russian_portrait", 2, true, true}, ReadableCase{"russian_landscape", 2, false, true},
                      ReadableCase{"chinese_portrait", 3, true, true}, ReadableCase{"chinese_landscape", 3, false, true},
                      ReadableCase{"russian_landscape_2d", 2, false, false},
                      ReadableCase{"chinese_portrait_2d", 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Saved games: a lost game as white, a won online game as black with a long
// name and a city, a draw with two players.
const char* const kSavedGames =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ArrayOfPgnReplay>\n"
    "<PgnReplay><p1_raw /><p2_raw /><fen_final>x</fen_final><timestamp>63934545694</timestamp>"
    "<pgn_moves><string>e4</string><string>e5</string></pgn_moves><gamecond>PLAYER_RESIGNED</gamecond>"
    "<player_side>1</player_side><p2_name>AI 0</p2_name><p2_flag>_u</p2_flag><p2_loc /><p1_time>6</p1_time>"
    "<p2_time>3725</p2_time><game_mode>OneP</game_mode><elo_delta>8</elo_delta><game_outcome>-1</game_outcome>"
    "</PgnReplay>\n"
    "<PgnReplay><p1_raw /><p2_raw /><fen_final>x</fen_final><timestamp>63912345694</timestamp>"
    "<pgn_moves><string>d4</string></pgn_moves><gamecond>W_CHECKMATE</gamecond><player_side>-1</player_side>"
    "<p2_name>Alexandrina Konstantinopolskaya</p2_name><p2_flag>ru</p2_flag><p2_loc>Saint Petersburg</p2_loc>"
    "<p1_time>600</p1_time><p2_time>598</p2_time><game_mode>Online</game_mode><elo_delta>12</elo_delta>"
    "<game_outcome>1</game_outcome></PgnReplay>\n"
    "<PgnReplay><p1_raw /><p2_raw /><fen_final>x</fen_final><timestamp>63900045694</timestamp>"
    "<pgn_moves><string>c4</string></pgn_moves><gamecond>DRAW_AGREEMENT</gamecond><player_side>1</player_side>"
    "<p2_name>Player 2</p2_name><p2_flag>_u</p2_flag><p2_loc /><p1_time>61</p1_time><p2_time>75</p2_time>"
    "<game_mode>TwoP</game_mode><elo_delta>0</elo_delta><game_outcome>0</game_outcome></PgnReplay>\n"
    "</ArrayOfPgnReplay>\n";

class WindowSavedGamesTest : public WindowReadableTest {};

TEST_P(WindowSavedGamesTest, SavedGamesAreRowsOfTextThatNeverOverlap) {
  const ReadableCase& c = GetParam();
  Store(c, kSavedGames);
  GameRun run = Play(
      "wait_object UI Root/tapToPlay/button_tap 60\n"
      "wait 1.5\n"
      "tap UI Root/tapToPlay/button_tap\n"
      "wait_object UI Root/MainMenu/button_replays 30\n"
      "wait 1.5\n"
      "tap UI Root/MainMenu/button_replays\n"
      "wait_object UI Root/MenuReplay/root_table/2 20\n"
      "wait 1.5\n"
      "screenshot readable_replays\n"
      "quit\n",
      1);
  ASSERT_EQ(run.exit_code, 0) << run.output;
  const std::vector<LabelBox> boxes = ExpectTextInsideBoxes("readable_replays");
  ExpectApart(boxes, "MenuReplay", "saved games");
  // Each row shows both names, both times, the rating changes, its number and date.
  for (const char* row : {"root_table/0/", "root_table/1/", "root_table/2/"}) {
    for (const char* part : {"p1/name", "p2/name", "p1/time", "p2/time", "p1/elo_delta", "item_num", "lbl_timestamp"}) {
      const std::string path = std::string(row) + part;
      EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                              [&](const LabelBox& b) { return b.path.ends_with(path); }))
          << path << " is not drawn";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowSavedGamesTest,
                         ::testing::Values(ReadableCase{"english", 1, false, true}, ReadableCase{"russian", 2, false, true},
                                           ReadableCase{"chinese", 3, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
