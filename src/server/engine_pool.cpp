/*
 * Runs engine searches on worker threads fed by a queue under a mutex, or inline when there are no
 * workers. Submit queues a search, a worker takes the oldest one and searches outside the lock,
 * and the answer travels back through post_. Inline, done has already run when Submit returns, so
 * callers must cope with either order.
 */
#include "server/engine_pool.h"

#include "engine/chess_engine.h"
#include "platform_engine_log/platform_engine_log.h"

EnginePool::EnginePool(int threads, Post post) : post_(std::move(post)) {
  if (!post_) return;
  for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

EnginePool::~EnginePool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Searches still queued are dropped and their done is never called; one already running is
    // finished first, because join waits for it.
    queue_.clear();
  }
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::string EnginePool::RunSearch(const Search& search) {
  Orlek::Chess::Engine::ChessEngine engine(nullptr, search.seed);
  engine.SetLog(PlatformEngineLog());
  return engine.GetNextMove(search.fen, search.fen_threefold, search.depth);
}

bool EnginePool::Submit(Search search, Done done) {
  if (workers_.empty()) {
    done(RunSearch(search));
    return true;
  }
  {
    std::lock_guard lock(mutex_);
    if (queue_.size() >= kMaxQueued) return false;
    queue_.emplace_back(std::move(search), std::move(done));
  }
  wake_.notify_one();
  return true;
}

void EnginePool::Work() {
  for (;;) {
    std::pair<Search, Done> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    std::string answer = RunSearch(job.first);
    post_([done = std::move(job.second), answer = std::move(answer)] { done(answer); });
  }
}
