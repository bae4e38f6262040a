#pragma once
// The one policy where the system calls into the program (window and subclass procedures,
// the library's exports, the decoder's thread, COM): the call fails, nothing unwinds into
// the caller. A C or COM caller cannot take a C++ exception; letting one cross would end the
// process or corrupt the caller's state.
#include <utility>

namespace sorane {

// Runs body() and gives its result; on any exception, `on_failure`.
template <typename Result, typename Body>
Result GuardedEntry(Result on_failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return on_failure;
  }
}

// The same for a body without a result: an exception ends the call, nothing more.
template <typename Body>
void GuardedEntry(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}

}  // namespace sorane
