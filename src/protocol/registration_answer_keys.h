/*
 * Holds the text of each registration answer key in one constant and lists all the constants again
 * in kAll. Each constant is named exactly as its text. In the key=value text of key_value_items,
 * Lookup compares the whole key, case included, so writer and reader must agree to the letter. A
 * new key needs both a constant and an entry in kAll, as nothing here ties the two together.
 */
#pragma once
// The keys of the game server's registration answer, one spelling for the server
// that writes them and the session hub that reads them (some carry the
// misspellings deployed peers use). The answer is written as key_value_items.
namespace registration_answer_keys {

// The constants stand in the same order as the entries of kAll, which makes a forgotten entry easy
// to spot by reading both lists side by side.
inline constexpr const char* nettype_priority = "nettype_priority";
inline constexpr const char* chat_sessioned_ban = "chat_sessioned_ban";
inline constexpr const char* penalty_points = "penalty_points";
inline constexpr const char* ads_fs2_beforeGO_enabled = "ads_fs2_beforeGO_enabled";
// "automach" is the spelling on the wire, as in the call names of server_calls.h; correcting it
// would lose the match with peers that use it.
inline constexpr const char* automach_tWait = "automach_tWait";
// An item with nothing after "=" is still well-formed: "location_country=" makes Lookup return "",
// while an absent item makes it return null.
inline constexpr const char* location_country = "location_country";
// A value must not contain "=" or ";". "location_city=A=B" splits into three parts, so Lookup
// skips the item and returns null as if the key were absent.
inline constexpr const char* location_city = "location_city";
inline constexpr const char* location_lat = "location_lat";
inline constexpr const char* location_lon = "location_lon";
inline constexpr const char* disconnection_timeout_tn = "disconnection_timeout_tn";
inline constexpr const char* disconnection_timeout_self = "disconnection_timeout_self";
inline constexpr const char* disconnection_timeout_opponent = "disconnection_timeout_opponent";
inline constexpr const char* backup_timeout = "backup_timeout";
inline constexpr const char* time_startup_delay = "time_startup_delay";
inline constexpr const char* rate_notification_period = "rate_notification_period";
inline constexpr const char* chat_useServerside = "chat_useServerside";
inline constexpr const char* powersave_framerate = "powersave_framerate";
inline constexpr const char* ads_fs2_interval = "ads_fs2_interval";
inline constexpr const char* ads_banner_enabled = "ads_banner_enabled";
inline constexpr const char* engine_shredder_ok = "engine_shredder_ok";
inline constexpr const char* engine_orlek_ok = "engine_orlek_ok";
inline constexpr const char* engine_default_overrideLevel = "engine_default_overrideLevel";
inline constexpr const char* tn_override_lobby_channel = "tn_override_lobby_channel";
inline constexpr const char* tn_separate_online_channel = "tn_separate_online_channel";
inline constexpr const char* chat_ingame_disabled = "chat_ingame_disabled";
inline constexpr const char* fb_disabled = "fb_disabled";
inline constexpr const char* visual_disable_shadows = "visual_disable_shadows";
// Written without a capital, unlike appVersion_latest; the difference matters because keys are
// compared with case.
inline constexpr const char* gameversion_production = "gameversion_production";
inline constexpr const char* ostat_res = "ostat_res";
// "requre" is part of the key's text and has to stay the same on both sides.
inline constexpr const char* chat_requre_fb = "chat_requre_fb";
inline constexpr const char* automach_available = "automach_available";
inline constexpr const char* notificationRate_skipAds = "notificationRate_skipAds";
inline constexpr const char* report_short_mode = "report_short_mode";
inline constexpr const char* location_lang_id = "location_lang_id";
inline constexpr const char* ads_fs1_cache_cb = "ads_fs1_cache_cb";
inline constexpr const char* ads_fs1_cache_admob = "ads_fs1_cache_admob";
inline constexpr const char* ads_fs1_cache_velmoAds = "ads_fs1_cache_velmoAds";
inline constexpr const char* ads_fs2_cache_cb = "ads_fs2_cache_cb";
inline constexpr const char* ads_fs2_cache_admob = "ads_fs2_cache_admob";
inline constexpr const char* ads_fs2_cache_velmoAds = "ads_fs2_cache_velmoAds";
inline constexpr const char* enable_log_feedback = "enable_log_feedback";
inline constexpr const char* lobby_list_timeout = "lobby_list_timeout";
// This text is also the beginning of the next key. Lookup tests for equality and not for a prefix,
// so an "appVersion_latest_formated" item is never taken for this one.
inline constexpr const char* appVersion_latest = "appVersion_latest";
inline constexpr const char* appVersion_latest_formated = "appVersion_latest_formated";
inline constexpr const char* ads_fs1_enabled = "ads_fs1_enabled";
inline constexpr const char* ads_fs1_type = "ads_fs1_type";
inline constexpr const char* ads_fs1_interval = "ads_fs1_interval";
// The ads_fs2 keys are spread over the list, with the interval and cache keys further up. Look
// through all of it before adding one: if a key occurs twice in an answer, Lookup returns the
// first well-formed item and ignores the later one.
inline constexpr const char* ads_fs2_enabled = "ads_fs2_enabled";
inline constexpr const char* ads_fs2_type = "ads_fs2_type";
inline constexpr const char* reportLogs = "reportLogs";
inline constexpr const char* ph_forbidden = "ph_forbidden";
inline constexpr const char* server_main_ip = "server_main_ip";
inline constexpr const char* server_backup_ip = "server_backup_ip";

// Every key, in the order the stand-in server writes them.
inline constexpr const char* kAll[] = {
    nettype_priority,
    chat_sessioned_ban,
    penalty_points,
    ads_fs2_beforeGO_enabled,
    automach_tWait,
    location_country,
    location_city,
    location_lat,
    location_lon,
    disconnection_timeout_tn,
    disconnection_timeout_self,
    disconnection_timeout_opponent,
    backup_timeout,
    time_startup_delay,
    rate_notification_period,
    chat_useServerside,
    powersave_framerate,
    ads_fs2_interval,
    ads_banner_enabled,
    engine_shredder_ok,
    engine_orlek_ok,
    engine_default_overrideLevel,
    tn_override_lobby_channel,
    tn_separate_online_channel,
    chat_ingame_disabled,
    fb_disabled,
    visual_disable_shadows,
    gameversion_production,
    ostat_res,
    chat_requre_fb,
    automach_available,
    notificationRate_skipAds,
    report_short_mode,
    location_lang_id,
    ads_fs1_cache_cb,
    ads_fs1_cache_admob,
    ads_fs1_cache_velmoAds,
    ads_fs2_cache_cb,
    ads_fs2_cache_admob,
    ads_fs2_cache_velmoAds,
    enable_log_feedback,
    lobby_list_timeout,
    appVersion_latest,
    appVersion_latest_formated,
    ads_fs1_enabled,
    ads_fs1_type,
    ads_fs1_interval,
    ads_fs2_enabled,
    ads_fs2_type,
    reportLogs,
    ph_forbidden,
    server_main_ip,
    server_backup_ip,
};

}  // namespace registration_answer_keys
