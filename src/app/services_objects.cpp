/*
 * Makes the objects of the localization, advertising, analytics and cross-promotion services, with
 * the popups that go with them. AddLocalization and AddServiceObjects create their objects at
 * once, while the popup canvas is registered as a template with its builder. That builder makes
 * one root and has a helper add each popup below it: a hidden panel, buttons wired to a
 * controller, and a reference to the panel stored with its owner. The picture strip and the page
 * dots are shared by the quit question and the local ad.
 */
#include "app/services_objects.h"

#include <array>
#include <string>

#include "app/widgets.h"
#include "menus/back_button.h"
#include "menus/lang_international.h"
#include "menus/scene_language.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/template.h"
#include "platform/ui/ui_atlas.h"
#include "platform/ui/ui_root.h"
#include "services/ad_manager.h"
#include "services/google_analytics.h"
#include "services/more_games.h"
#include "services/quit_game_normal.h"
#include "services/rate_more_game.h"
#include "services/scroll_view_controller.h"
#include "services/ui_sdk_interstitial.h"
#include "services/ui_sdk_more_game.h"
#include "services/vireo_sdk.h"

using platform::GameObject;
using platform::Vector2;
namespace mw = widgets;

namespace {

constexpr const char* kCanvasTemplate = "SdkMoreGame";
// Above every screen of the scenes.
constexpr int kPopupDepth = 200;
// Six entries 150 apart run from y = 400 down to -350. At 136 high they leave 14 between them and
// end at -418, above the close button at -540; a seventh would run into it.
constexpr int kGridEntries = 6;
constexpr float kPictureSize = 560.0f;
constexpr float kIconSize = 120.0f;
constexpr Vector2 kDialogSize{560.0f, 660.0f};

// A hidden popup panel over a backdrop that keeps presses from what lies below.
GameObject& Popup(const std::string& name, GameObject& parent, int depth_offset) {
  // The offset orders the popups among themselves: the game grid is at 200, the quit question at
  // 201, the local ad at 202 and the quit dialog at 203.
  GameObject& panel = mw::ShadedPanel(name, parent, kPopupDepth + depth_offset);
  panel.SetActive(false);
  return panel;
}

// Three pages a page width apart, each a large picture, on a strip that the
// carousel slides sideways (it sets the strip's whole local position, so the
// strip sits in a holder at the height given); returns the strip.
GameObject& PageStrip(GameObject& parent, float y, std::array<platform::WeakRef<platform::UISprite>, 3>* pictures) {
  GameObject& holder = mw::Node("pages", parent, {0.0f, y});
  // The strip starts one page width to the right, which brings page 0, at minus one width inside
  // it, to the centre.
  GameObject& strip = mw::Node("content", holder, {carousel::kPageWidth, 0.0f});
  for (int i = 0; i < carousel::kPages; ++i) {
    // Page i is in view while the strip stands at (1 - i) page widths.
    const float x = carousel::kPageWidth * static_cast<float>(i - 1);
    platform::UISprite& picture = mw::Sprite("page" + std::to_string(i), strip, {x, 0.0f},
                                             {kPictureSize, kPictureSize * 0.56f}, mw::kPicture);
    picture.SetAtlas(MoreGames::kCatalogueAtlas);
    picture.SetSpriteName(MoreGames::PictureSprite(i));
    // A caller that doesn't need the pictures passes null, as the local ad does; otherwise the
    // array is filled in page order.
    if (pictures != nullptr) (*pictures)[static_cast<size_t>(i)] = picture;
  }
  return strip;
}

carousel::Dots PageDots(GameObject& parent, float y) {
  carousel::Dots dots;
  for (int i = 0; i < carousel::kPages; ++i) {
    // Names count from 1 while the index counts from 0: dot1 is dots[0], at x = -40.
    dots[static_cast<size_t>(i)] = mw::Sprite("dot" + std::to_string(i + 1), parent,
                                              {static_cast<float>(i - 1) * 40.0f, y}, {20.0f, 20.0f},
                                              platform::Color::White());
  }
  return dots;
}

void BuildGrid(GameObject& games_object, MoreGames& games) {
  GameObject& panel = Popup("MoreGamePanel", games_object, 0);
  auto& grid = panel.AddComponent<UISdkMoreGame>();
  mw::Text("sdk_more_games_title", panel, {0.0f, 560.0f}, mw::kTitleFont);
  for (int i = 0; i < kGridEntries; ++i) {
    const Vector2 at{0.0f, 400.0f - 150.0f * static_cast<float>(i)};
    GameObject& entry = mw::Sprite("icon" + std::to_string(i), panel, at, {640.0f, 136.0f}, mw::kButtonQuiet).gameObject();
    auto& button = entry.AddComponent<platform::UIButton>();
    // Both captures refer to the objects themselves, not to loop variables, so each button passes
    // its own entry.
    button.AddOnClick([&grid, &entry] { grid.ClickIconURL(entry); });
    platform::UISprite& icon = mw::Sprite("Icon", entry, {-250.0f, 0.0f}, {kIconSize, kIconSize}, mw::kPicture);
    icon.SetAtlas(MoreGames::kCatalogueAtlas);
    // Every entry uses the same child names, Icon, Title and Des, so a child has to be looked up
    // within its entry.
    mw::PlainText("Title", entry, {60.0f, 30.0f}, "", mw::kTextFont).SetSize(480, 44);
    mw::PlainText("Des", entry, {60.0f, -25.0f}, "", 22).SetSize(480, 60);
    // Added in the order made, so index 2 is the entry named icon2, the third from the top.
    grid.allIconObj.push_back(entry);
  }
  mw::Button("btn_close", panel, {0.0f, -540.0f}, "sdk_close", [&grid, &panel] {
    // The controller hears of the press first, while the panel is still active; hiding comes
    // after.
    grid.OnBtnCloseClick();
    panel.SetActive(false);
  });
  games.moreGameObj = panel;
}

void BuildCarouselWithQuitQuestion(GameObject& games_object, MoreGames& games) {
  GameObject& panel = Popup("QuitPanel", games_object, 1);
  auto& carousel = panel.AddComponent<UISdkInterstitial>();
  GameObject& strip = PageStrip(panel, 260.0f, &carousel.pop_image);
  carousel.content = strip;
  for (int i = 0; i < carousel::kPages; ++i) {
    // Finds the pages by the names PageStrip gave them. The result is used without a test, so the
    // names in both places must change together.
    auto& open = strip.transform().Find("page" + std::to_string(i))->gameObject().AddComponent<platform::UIButton>();
    // The pages share one callback that passes no index, so the carousel itself has to know which
    // page is meant.
    open.AddOnClick([&carousel] { carousel.OpenBigURL(); });
  }
  const carousel::Dots dots = PageDots(panel, 70.0f);
  carousel.dot1 = dots[0];
  carousel.dot2 = dots[1];
  carousel.dot3 = dots[2];
  platform::UISprite& icon = mw::Sprite("pop_icon", panel, {-220.0f, -40.0f}, {kIconSize, kIconSize}, mw::kPicture);
  icon.SetAtlas(MoreGames::kCatalogueAtlas);
  carousel.pop_icon = icon;
  carousel.pop_name = mw::PlainText("pop_name", panel, {60.0f, -20.0f}, "", mw::kTextFont);
  carousel.pop_pinglun = mw::PlainText("pop_pinglun", panel, {60.0f, -70.0f}, "", 22);
  mw::Text("sdk_quit_question", panel, {0.0f, -170.0f}, mw::kButtonFont);
  mw::Button("btn_yes", panel, {0.0f, -290.0f}, "sdk_yes", [&carousel] { carousel.QuitGame_BtnYes(); });
  mw::Button("btn_more_games", panel, {0.0f, -400.0f}, "sdk_more_games",
             [&carousel] { carousel.QuitGame_BtnMoreGame(); }, {mw::kButtonWidth, mw::kButtonHeight}, mw::kButtonQuiet);
  mw::Button("btn_no", panel, {0.0f, -510.0f}, "sdk_no", [&carousel] { carousel.QuitGame_BtnNo(); },
             {mw::kButtonWidth, mw::kButtonHeight}, mw::kButtonQuiet);
  games.quitGameObj = panel;
}

void BuildLocalAd(GameObject& games_object, MoreGames& games) {
  GameObject& panel = Popup("PopAdPanel", games_object, 2);
  auto& strip_controller = panel.AddComponent<ScrollViewController>();
  GameObject& strip = PageStrip(panel, 200.0f, nullptr);
  strip_controller.content = strip;
  const carousel::Dots dots = PageDots(panel, 0.0f);
  strip_controller.dot1 = dots[0];
  strip_controller.dot2 = dots[1];
  strip_controller.dot3 = dots[2];
  mw::Button("btn_download", panel, {0.0f, -200.0f}, "sdk_download_free", [&games] {
    games.DownloadForFree();
    games.ClickSpecialUrl(UISdkInterstitial::S()._index);
  });
  mw::Button("btn_close", panel, {0.0f, -320.0f}, "sdk_close", [&games] { games.ClosePopAd(); },
             {mw::kButtonWidth, mw::kButtonHeight}, mw::kButtonQuiet);
  games.popAdObj = panel;
}

void BuildQuitDialog(GameObject& root) {
  // The controller sits on an object of its own, outside the hidden panel, so hiding the dialog
  // doesn't deactivate the controller.
  GameObject& object = mw::Node("QuitGameNormal", root);
  auto& quit = object.AddComponent<QuitGameNormal>();
  GameObject& panel = Popup("QuitDialog", object, 3);
  // A framed box over the dimmed screen, so nothing behind reads as part of it.
  mw::Sprite("frame_border", panel, {0.0f, 30.0f}, {kDialogSize.x + 8.0f, kDialogSize.y + 8.0f}, mw::kAccent);
  // 8 units smaller each way than the border sprite at the same centre, which leaves a rim of 4
  // all round.
  mw::Sprite("frame", panel, {0.0f, 30.0f}, kDialogSize, mw::kBackground);
  // A width of 520 leaves 20 units of the box free on each side of the title.
  mw::Text("sdk_quit_title", panel, {0.0f, 290.0f}, mw::kTitleFont).SetWidth(static_cast<int>(kDialogSize.x) - 40);
  mw::Button("btn_rate", panel, {0.0f, 150.0f}, "sdk_rate", [&quit] { quit.RateApp(); });
  mw::Button("btn_more_games", panel, {0.0f, 30.0f}, "sdk_more_games", [&quit] { quit.MoreGame(); });
  mw::Button("btn_quit", panel, {0.0f, -90.0f}, "sdk_quit", [&quit] { quit.QuitGame(); });
  mw::Button("btn_cancel", panel, {0.0f, -210.0f}, "sdk_cancel", [&quit] { quit.UnShowUI(); },
             {mw::kButtonWidth, mw::kButtonHeight}, mw::kButtonQuiet)
      .AddComponent<BackButton>();
  quit.quitgameObj = panel;
}

GameObject& BuildCrossPromotionCanvas() {
  // The pictures find their atlas now; the catalogue fills in its sprite names
  // once it has been read.
  platform::UIAtlas::Register(MoreGames::kCatalogueAtlas, {});
  GameObject& root = GameObject::Create("SdkCanvas");
  root.AddComponent<platform::UIRoot>();
  GameObject& games_object = mw::Node("MoreGames", root);
  MoreGames& games = games_object.AddComponent<MoreGames>();
  BuildGrid(games_object, games);
  BuildCarouselWithQuitQuestion(games_object, games);
  BuildLocalAd(games_object, games);
  BuildQuitDialog(root);
  mw::Node("RateMoreGame", root).AddComponent<RateMoreGame>();
  return root;
}

}  // namespace

// Creates LangInternational on each call, and SceneLanguage only when the flag is set. Call it
// before making labels, so that they find the service when they wake.
void AddLocalization(bool scene_takes_language) {
  LangInternational& lang = GameObject::Create("LangInternational").AddComponent<LangInternational>();
  // Prefix colours of translated labels: plain, middling, good.
  lang.color_3Def = {{0.85f, 0.85f, 0.85f, 1.0f}, {0.95f, 0.72f, 0.25f, 1.0f}, {0.35f, 0.8f, 0.35f, 1.0f}};
  if (scene_takes_language) GameObject::Create("SceneLanguage").AddComponent<SceneLanguage>();
}

void AddServiceObjects() {
  GameObject::Create("AdManager").AddComponent<AdManager>();
  GameObject::Create("GoogleAnalytics").AddComponent<GoogleAnalytics>();
  VireoSdk& sdk = GameObject::Create("VireoSdk").AddComponent<VireoSdk>();
  // The builder is passed as a function, not called on this line; moregameObj keeps what the
  // registration returns.
  sdk.moregameObj = platform::Template::Register(kCanvasTemplate, BuildCrossPromotionCanvas);
}
