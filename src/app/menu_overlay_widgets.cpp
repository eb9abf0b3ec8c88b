// What lies over the screens: the shared fade background of screen changes, the
// first-entry panel, the exit confirmation, the rate prompt, the loading screen
// and, on top, the full-screen fade.
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/fx_fade_sprite.h"
#include "menus/menu_manager.h"

using platform::GameObject;
namespace w = widgets;

namespace {

// Depths of the overlay panels; screens lie at 10.
constexpr int kFadeBackgroundDepth = 50;
// The order of these depths decides what covers what: the first-entry panel lies over the fade
// background, the dialogs over both, and the loading screen over the dialogs.
constexpr int kTapToPlayDepth = 60;
// Shared by the exit confirmation and the rate prompt, so depth alone doesn't order these two
// against each other.
constexpr int kDialogDepth = 70;
constexpr int kLoadingDepth = 80;
// The highest depth here, so the fade covers the loading screen as well.
constexpr int kFullScreenFadeDepth = 100;

void BuildExitPanel(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  GameObject& panel = w::ShadedPanel("ExitPanel", parts.ui_root, kDialogDepth);
  w::Sprite("frame", panel, {0.0f, 20.0f}, {600.0f, 400.0f}, w::kButtonQuiet);
  w::Text("exit_question", panel, {0.0f, 120.0f}, w::kButtonFont);
  w::Button("button_yes", panel, {0.0f, 0.0f}, "yes", [&m] { m.OnButton_Yes(); }, {400.0f, 90.0f});
  // The frame already has the quiet button colour, so this button takes the background colour to
  // stand out from it.
  w::Button("button_no", panel, {0.0f, -110.0f}, "no", [&m] { m.OnButton_No(); }, {400.0f, 90.0f}, w::kBackground);
  panel.SetActive(false);
  m.ExitPanel = panel;
}

void BuildRatePrompt(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  GameObject& panel = w::ShadedPanel("panel_RateGame", parts.ui_root, kDialogDepth);
  w::Sprite("frame", panel, {0.0f, 0.0f}, {640.0f, 560.0f}, w::kButtonQuiet);
  w::Text("rate_question", panel, {0.0f, 190.0f}, w::kTextFont).SetSize(600, 120);
  w::Button("button_rate", panel, {0.0f, 60.0f}, "rate_now", [&m] { m.OnButtonRateGame_Rate(); });
  w::Button("button_later", panel, {0.0f, -60.0f}, "rate_later", [&m] { m.OnButtonRateGame_Later(); });
  // The size is written out only because the colour comes after it in the parameter list.
  w::Button("button_never", panel, {0.0f, -180.0f}, "rate_never", [&m] { m.OnButtonRateGame_Skip(); },
            {w::kButtonWidth, w::kButtonHeight}, w::kBackground);
  panel.SetActive(false);
  m.panel_RateGame = panel;
}

void BuildTapToPlay(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  GameObject& panel = w::CanvasPanel("tapToPlay", parts.ui_root, kTapToPlayDepth).gameObject();
  // Pressable and as large as the canvas, so a tap anywhere on it reaches TapToPlayPanel; the
  // button component sits on the backdrop itself.
  platform::UISprite& backdrop = w::Backdrop("button_tap", panel, w::kBackground, true);
  backdrop.gameObject().AddComponent<platform::UIButton>().AddOnClick([&m] { m.TapToPlayPanel(); });
  w::Text("menu_title", panel, {0.0f, 200.0f}, w::kTitleFont + 16).SetColor(w::kAccent);
  w::Text("tap_to_play", panel, {0.0f, -200.0f}, w::kButtonFont);
  panel.SetActive(false);
  m.tapToPlay = panel;
}

void BuildLoadingScreen(MenuSceneParts& parts) {
  GameObject& panel = w::ShadedPanel("load_level_screen", parts.ui_root, kLoadingDepth);
  w::Text("loading", panel, {}, w::kTitleFont);
  panel.SetActive(false);
  parts.manager.load_level_screen = panel;
}

}  // namespace

void BuildMenuOverlays(MenuSceneParts& parts) {
  MenuManager& m = parts.manager;
  platform::UIPanel& background = w::CanvasPanel("fade_bg", parts.ui_root, kFadeBackgroundDepth);
  w::Backdrop("sprite", background.gameObject(), {0.0f, 0.0f, 0.0f, 1.0f}, false);
  // The sprite is opaque black, so the panel's alpha alone decides how dark the background looks;
  // it starts fully clear.
  background.SetAlpha(0.0f);
  background.gameObject().SetActive(false);
  m.fade_bg = background;

  BuildTapToPlay(parts);
  BuildExitPanel(parts);
  BuildRatePrompt(parts);
  BuildLoadingScreen(parts);

  platform::UIPanel& fade = w::CanvasPanel("fx_fade", parts.ui_root, kFullScreenFadeDepth);
  w::Backdrop("sprite", fade.gameObject(), {0.0f, 0.0f, 0.0f, 1.0f}, false);
  // Unlike the other overlays, this one is left active and its alpha isn't set here; the component
  // is given the panel to work on.
  Fx_FadeSprite& fx = fade.gameObject().AddComponent<Fx_FadeSprite>();
  fx.menuManager = m;
  // Despite its name, the field takes the whole panel rather than the black sprite inside it.
  fx.sprite = fade;
  m.fx_fade = fx;
}
