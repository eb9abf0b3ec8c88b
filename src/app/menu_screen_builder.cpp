// The panel of one menu screen with its title and navigation buttons.
#include "app/menu_scene_parts.h"
#include "app/widgets.h"
#include "menus/back_button.h"
#include "menus/menu_manager.h"
#include "menus/menu_screen.h"
#include "platform/ui/ui_panel.h"

using platform::GameObject;
namespace w = widgets;

namespace {

constexpr int kScreenDepth = 10;
constexpr float kTitleY = 540.0f;
constexpr float kNavigationY = -560.0f;
// With buttons 300 wide, centres at -170 and 170 leave 40 units between the two.
constexpr float kNavigationX = 170.0f;
constexpr platform::Vector2 kNavigationSize{300.0f, 96.0f};

}  // namespace

// Builds all five navigation buttons for every screen, whatever the flags say; the flags are only
// stored in MenuScreen. Back and cancel share one place, as do forward and ok, so the two of a
// pair would cover each other if both were shown.
MenuScreen& AddScreen(MenuSceneParts& parts, MenuName id, const std::string& name, const std::string& title_word_id,
                      ScreenButtons buttons) {
  MenuManager& manager = parts.manager;
  GameObject& object = w::CanvasPanel(name, parts.ui_root, kScreenDepth).gameObject();
  w::Backdrop("background", object, w::kBackground, false);
  if (!title_word_id.empty()) w::Text(title_word_id, object, {0.0f, kTitleY}, w::kTitleFont).SetColor(w::kAccent);

  MenuScreen& screen = object.AddComponent<MenuScreen>();
  screen.menu_id = id;
  screen.menuManager = manager;
  screen.panel = object;
  screen.use_ok_cancell = buttons.ok_cancel;
  screen.button_back_available = buttons.back;
  screen.button_forward_available = buttons.forward;
  // The capture refers to the manager itself, not to a local copy, so these callbacks stay valid
  // after AddScreen returns, for as long as the manager lives.
  auto back = [&manager] { manager.OnButton_Back(); };
  auto next = [&manager] { manager.OnButton_Next(); };
  auto ok = [&manager] { manager.OnButton_Ok(); };
  screen.button_back =
      w::Button("button_back", object, {-kNavigationX, kNavigationY}, "back", back, kNavigationSize, w::kButtonQuiet);
  screen.button_forward =
      w::Button("button_forward", object, {kNavigationX, kNavigationY}, buttons.forward_word, next, kNavigationSize);
  screen.button_cancell = w::Button("button_cancell", object, {-kNavigationX, kNavigationY}, "cancel", back,
                                    kNavigationSize, w::kButtonQuiet);
  screen.button_ok = w::Button("button_ok", object, {kNavigationX, kNavigationY}, "ok", ok, kNavigationSize);
  screen.button_ok_center = w::Button("button_ok_center", object, {0.0f, kNavigationY}, "ok", ok, kNavigationSize);
  // The back key goes back wherever the screen shows a way back.
  for (GameObject* way_back : {screen.button_back.get(), screen.button_cancell.get()}) {
    way_back->AddComponent<BackButton>();
  }
  // Back and cancel keep the default rank; -1 sets this button apart from them.
  if (buttons.forward_leads_back) screen.button_forward->AddComponent<BackButton>().rank = -1;
  // Screen ids start at 1 and the array at 0: the replay list, screen 11, goes to index 10. An id
  // of 0 would wrap to a huge index.
  manager.menuScreen[static_cast<size_t>(id) - 1] = screen;
  return screen;
}
