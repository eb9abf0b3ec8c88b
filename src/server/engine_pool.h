#pragma once
// The stand-in server's engine searches on worker threads, so that one long
// search never holds up the thread that serves every connection. A finished
// search is handed back through the poster, which runs the answer on the serving
// thread; without a poster or threads, searches run at once on the caller.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class EnginePool {
 public:
  using Task = std::function<void()>;
  using Post = std::function<void(Task)>;
  using Done = std::function<void(const std::string& answer)>;

  struct Search {
    std::string fen;
    std::string fen_threefold;
    int depth = 1;
    uint32_t seed = 0;
  };

  // Searches beyond this many waiting are refused; the player's device asks again.
  static constexpr size_t kMaxQueued = 256;

  EnginePool(int threads, Post post);
  ~EnginePool();
  EnginePool(const EnginePool&) = delete;
  EnginePool& operator=(const EnginePool&) = delete;

  // `done` runs on the serving thread with the move ("" when the position has
  // none). False when the queue is full.
  bool Submit(Search search, Done done);

  static std::string RunSearch(const Search& search);

 private:
  void Work();

  Post post_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::pair<Search, Done>> queue_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};
