#pragma once
// The one policy wherever Windows calls into our code (window and subclass procedures, the
// decoder library's exports and its worker thread, COM methods): an exception fails that
// one call with the value the caller knows as failure and never unwinds into the system,
// whose frames know nothing of C++ exceptions. Standard library only, so that the decoder
// library, which shares nothing else with the player, can use it too.
#include <type_traits>
#include <utility>

namespace sorane {

template <typename Result, typename Body>
Result GuardedEntry(Result on_failure, Body&& body) noexcept {
  try {
    return std::forward<Body>(body)();
  } catch (...) {
    return on_failure;
  }
}

template <typename Body>
void GuardedEntry(Body&& body) noexcept {
  static_assert(std::is_void_v<decltype(std::forward<Body>(body)())>,
                "a body with a result needs the result its failure returns");
  try {
    std::forward<Body>(body)();
  } catch (...) {
  }
}

}  // namespace sorane
