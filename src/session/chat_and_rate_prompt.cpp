// Chat moderation (the stored chat ban), the outgoing chat line, and the timing of
// the rate prompt.
#include <string>

#include "platform/core/log.h"
#include "session/display_text.h"
#include "session/session_hooks.h"
#include "session/session_manager.h"
#include "session/session_store.h"
#include "session/stored_ranges.h"

using session_store::Flush;
using session_store::Prefs;

namespace {

// However long a ban was set for, it ends after one day and a second.
constexpr int64_t kLongestBanSeconds = 86401;
constexpr int kPromptAfterGoodResults = 2;

enum RateAnswer { kRateNever = -1, kRateDone = 1, kRateLater = 2 };

}  // namespace

void SessionManager::ChatBan(float chat_ban_period) {
  State& s = S();
  s.chat_ban_period = chat_ban_period;
  s.chat_ban_timestamp = GetAbsoluteTime();
  s.chat_sessioned_ban = true;
  Prefs().SetFloat("chat_ban_period", s.chat_ban_period);
  session_store::WriteTime("chat_ban_timestamp_string", s.chat_ban_timestamp);
  Flush();
  platform::Log::Info("ChatBan " + std::to_string(chat_ban_period));
}

bool SessionManager::GetChatBanState() {
  const State& s = S();
  int64_t elapsed = stored_ranges::SecondsBetween(GetAbsoluteTime(), s.chat_ban_timestamp);
  platform::Log::Info("GetChatBanState " +
                      std::to_string(static_cast<float>(elapsed) - s.chat_ban_period));
  return elapsed < kLongestBanSeconds && static_cast<float>(elapsed) < s.chat_ban_period;
}

std::string SessionManager::ChatInput(const std::string& input) {
  const State& s = S();
  // The typed text loses its own colour runs and line ends, so it can neither pass
  // for a system line nor start a line that seems to come from someone else.
  std::string text =
      display_text::WithSpacesForControls(display_text::WithoutMarkup(display_text::CutInput(input)));
  const char* separator = s.game_in_progress ? ": [-][ffffcc]" : ": [-][213033]";
  std::string line = "[739E0E]" + s.player_name + separator + text + "[-]";
  hooks::Call(SessionHooks::S().ChatMessageSend, line, !s.game_in_progress);
  return line;
}

bool SessionManager::GetRateNotificationState() {
  const State& s = S();
  int64_t since_later = stored_ranges::SecondsBetween(GetAbsoluteTime(), s.rate_notification_timestamp);
  int64_t good_results = int64_t{s.wins} + s.draws + s.wins_online + s.draws_online;
  return s.rate_notification_period < static_cast<float>(since_later) &&
         s.rate_notification_done == 0 && good_results > kPromptAfterGoodResults;
}

void SessionManager::OnRateNotification(int id) {
  State& s = S();
  if (id == kRateLater) {
    s.rate_notification_timestamp = GetAbsoluteTime();
    session_store::WriteTime("rate_notification_timestamp", s.rate_notification_timestamp);
  } else if (id == kRateDone || id == kRateNever) {
    s.rate_notification_done = id;
    Prefs().SetInt("rate_notification_done", id);
  }
  Flush();
}
