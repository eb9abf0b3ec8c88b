/*
 * Pairs waiting players into games through a round of questions and leaves the outcome in two
 * lists for the server to take. Add queues a request and at once looks for a fitting player; a
 * proposal links both entries by id, gives them one deadline and writes an ask for each. Once both
 * have answered through Ready, Start turns the pair into a game and drops them from the queue.
 * Cancel, Left and Tick break pairs up and put a remaining partner back in line. Entries live in a
 * vector, so pointers from Find go stale when it grows or shrinks.
 */
#include "server/match_queue.h"

#include <algorithm>
#include <utility>

#include "protocol/player_record.h"

namespace matching {

namespace {

// Stability percentages above these count as medium and as good (the lobby's
// three colours of a player's connection).
constexpr int kMediumStability = 70;
constexpr int kGoodStability = 90;
// The widest values a request may carry.
constexpr int kMaxMinutes = 99;
constexpr int kMaxRating = 9999;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// An inverted range fails because the high end is checked against the low one: 10 to 5 is refused,
// 0 to 0 passes.
bool RangeValid(int low, int high, int limit) { return InRange(low, 0, limit) && InRange(high, low, limit); }

// Both ends belong to the range, so 3 to 5 and 5 to 10 overlap at 5.
bool Overlap(int a_low, int a_high, int b_low, int b_high) { return std::max(a_low, b_low) <= std::min(a_high, b_high); }

bool StabilityAccepted(int lan, int percent) {
  if (lan <= 0) return true;
  // The threshold itself is not enough: with lan 1, 70 percent is refused and 71 accepted.
  return percent > (lan == 1 ? kMediumStability : kGoodStability);
}

// One player accepts the other's rating and stability.
bool Accepts(const Request& chooser, const Request& other) {
  return InRange(other.elo, chooser.filter.elo_min, chooser.filter.elo_max) &&
         StabilityAccepted(chooser.filter.lan, other.stability);
}

bool SidesFit(int a, int b) { return a == 0 || b == 0 || a != b; }

// The earlier player plays white unless one of the two asked otherwise.
bool FirstPlaysWhite(int first_side, int second_side) {
  // Sides 0 and 0 give white to the first player, 0 and 1 to the second. Clashing wishes such as 1
  // and 1 have already been turned down by SidesFit.
  if (first_side == 1 || second_side == -1) return true;
  return !(first_side == -1 || second_side == 1);
}

}  // namespace

std::optional<Request> MakeRequest(const std::string& record, const Filter& f, int side) {
  const auto player = player_record::Parse(record, NetType::Tnet);
  if (!player || player->id_uniq.empty()) return std::nullopt;
  if (!RangeValid(f.movemax_min, f.movemax_max, kMaxMinutes) || !RangeValid(f.total_min, f.total_max, kMaxMinutes) ||
      !RangeValid(f.elo_min, f.elo_max, kMaxRating) || !InRange(f.lan, 0, 2) || !InRange(side, -1, 1)) {
    return std::nullopt;
  }
  // The fields are filled by position, so the order must follow Request; forcequits becomes the
  // stability percentage that StabilityAccepted tests.
  return Request{player->id_uniq, record, f, side, player->elo, player->forcequits};
}

bool Fits(const Request& a, const Request& b) {
  return a.uniq != b.uniq && SidesFit(a.side, b.side) && Accepts(a, b) && Accepts(b, a) &&
         Overlap(a.filter.movemax_min, a.filter.movemax_max, b.filter.movemax_min, b.filter.movemax_max) &&
         Overlap(a.filter.total_min, a.filter.total_max, b.filter.total_min, b.filter.total_max);
}

// Relies on Fits having passed: the larger lower bound then lies in both ranges, as with 5 to 10
// and 8 to 15, which give 8.
TimeControl Agreed(const Filter& a, const Filter& b) {
  return {std::max(a.movemax_min, b.movemax_min), std::max(a.total_min, b.total_min)};
}

MatchQueue::Entry* MatchQueue::Find(const std::string& uniq) {
  auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Entry& e) { return e.player.request.uniq == uniq; });
  return it == waiting_.end() ? nullptr : &*it;
}

bool MatchQueue::IsWaiting(const std::string& uniq) const {
  return std::any_of(waiting_.begin(), waiting_.end(), [&](const Entry& e) { return e.player.request.uniq == uniq; });
}

MatchQueue::Added MatchQueue::Add(const Request& request, const Address& from, double now) {
  now_ = now;
  auto matched = matched_.find(request.uniq);
  if (matched != matched_.end()) {
    // The same record again is a copy of the request that was matched; a player
    // who has played since comes back with its results changed.
    if (matched->second.record == request.record && matched->second.until > now) return Added::Duplicate;
    matched_.erase(matched);
  }
  if (Entry* known = Find(request.uniq)) {
    auto& addresses = known->player.addresses;
    if (std::find(addresses.begin(), addresses.end(), from) == addresses.end()) addresses.push_back(from);
    // A newer request replaces the old one while the player is unpaired. After a proposal it stays
    // as it was when Fits accepted it.
    if (known->partner.empty()) {
      known->player.request = request;
      Propose(*known, now);
    }
    return Added::Known;
  }
  Entry entry;
  entry.player = Player{request, {from}};
  entry.order = next_order_++;
  waiting_.push_back(std::move(entry));
  Propose(waiting_.back(), now);
  return Added::Queued;
}

void MatchQueue::Propose(Entry& entry, double now) {
  if (!entry.partner.empty()) return;
  // The scan runs in arrival order and stops at the first fit, so the longest-waiting suitable
  // player is taken.
  for (Entry& other : waiting_) {
    if (&other == &entry || !other.partner.empty() || !Fits(entry.player.request, other.player.request)) continue;
    for (Entry* e : {&entry, &other}) {
      e->partner = (e == &entry ? other : entry).player.request.uniq;
      e->ready = false;
      e->deadline = now + settings_.confirm_seconds;
      asks_.push_back({e->player.request.uniq, e->player.addresses});
    }
    return;
  }
}

void MatchQueue::Ready(const std::string& uniq, double now) {
  now_ = now;
  Entry* entry = Find(uniq);
  // An answer that comes after the pair was broken up finds no partner and changes nothing.
  if (entry == nullptr || entry->partner.empty()) return;
  entry->ready = true;
  Entry* partner = Find(entry->partner);
  if (partner != nullptr && partner->ready) Start(*entry, *partner);
}

void MatchQueue::Start(Entry& a, Entry& b) {
  const bool a_first = a.order < b.order;
  const Entry& first = a_first ? a : b;
  const Entry& second = a_first ? b : a;
  const bool first_white = FirstPlaysWhite(first.player.request.side, second.player.request.side);
  Game game{first_white ? first.player : second.player, first_white ? second.player : first.player,
            Agreed(first.player.request.filter, second.player.request.filter)};
  for (const Player* p : {&game.white, &game.black}) {
    matched_[p->request.uniq] = {p->request.record, now_ + settings_.duplicate_seconds};
  }
  // The game holds its own copies by now. Removing entries shifts the vector, so a, b, first and
  // second must not be used from here on.
  Remove(game.white.request.uniq);
  Remove(game.black.request.uniq);
  games_.push_back(std::move(game));
}

void MatchQueue::Remove(const std::string& uniq) {
  std::erase_if(waiting_, [&](const Entry& e) { return e.player.request.uniq == uniq; });
}

void MatchQueue::Release(const std::string& uniq, double now) {
  Entry* entry = Find(uniq);
  if (entry == nullptr) return;
  entry->partner.clear();
  entry->ready = false;
  Propose(*entry, now);
}

void MatchQueue::Cancel(const std::string& uniq) {
  matched_.erase(uniq);
  Entry* entry = Find(uniq);
  if (entry == nullptr) return;
  const std::string partner = entry->partner;
  Remove(uniq);
  if (!partner.empty()) Release(partner, now_);
}

void MatchQueue::Left(const Address& address) {
  // Ids are gathered first because Cancel erases from waiting_, which would upset a loop still
  // running over it.
  std::vector<std::string> gone;
  for (Entry& e : waiting_) {
    auto& addresses = e.player.addresses;
    std::erase(addresses, address);
    if (addresses.empty()) gone.push_back(e.player.request.uniq);
  }
  for (const std::string& uniq : gone) Cancel(uniq);
}

void MatchQueue::Tick(double now) {
  now_ = now;
  std::erase_if(matched_, [&](const auto& m) { return m.second.until <= now; });
  std::vector<std::string> silent, waited;
  for (const Entry& e : waiting_) {
    if (e.partner.empty() || e.deadline > now) continue;
    (e.ready ? waited : silent).push_back(e.player.request.uniq);
  }
  // Who did not answer is gone; who did waits again, once the silent are out.
  for (const std::string& uniq : silent) Remove(uniq);
  // Each release clears one partner and searches at once. If two players are released in turn, the
  // first skips the second, who still has a partner set, and the second then finds the first.
  for (const std::string& uniq : waited) Release(uniq, now);
}

std::vector<Ask> MatchQueue::TakeAsks() { return std::exchange(asks_, {}); }

std::vector<Game> MatchQueue::TakeGames() { return std::exchange(games_, {}); }

}  // namespace matching
