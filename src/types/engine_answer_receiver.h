#pragma once
// The narrow interface through which the local engine manager hands its move back to
// the rules core, so the engine folder need not include the rules folder.
#include <string>

class EngineAnswerReceiver {
 public:
  virtual ~EngineAnswerReceiver() = default;
  // Coordinate move text such as "e2e4" or "e7e8q", or "" when there is no move.
  virtual void OnEngineAnswer(const std::string& answer) = 0;
};
