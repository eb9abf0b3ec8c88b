#pragma once
// The process-wide ad and analytics services, each on its own object, and the
// cross-promotion canvas the ads wrapper makes once per run: the catalogue with
// its grid, carousel and local-ad popups, the quit dialog and the back key.
void AddServiceObjects();
// The localization service with the prefix colours of translated labels. A
// scene that can start without the menus before it also takes a language then.
void AddLocalization(bool scene_takes_language = false);
