#pragma once
// The replay list screen's contents in the menu scene.
struct MenuSceneParts;
class MenuReplay;
class MenuScreen;

// Adds the list controller, its page label and buttons, the table and the row
// template to the replay list screen, and hands the controller to the menus.
MenuReplay& BuildMenuReplayWidgets(MenuSceneParts& parts, MenuScreen& screen);
