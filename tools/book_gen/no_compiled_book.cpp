// The book generator is built from the engine's sources before any book exists,
// so its engine has no compiled-in book; it needs none to build one.
#include "engine/book_resources.h"

namespace Orlek::Chess::Engine {

const OBookData& CompiledOBookData() {
  static const OBookData empty;
  return empty;
}

}  // namespace Orlek::Chess::Engine
