/*
 * Checks that GuardedEntry lets no exception out: a body with a result yields the given failure
 * value instead, and a void body simply ends early.
 */
#include "core/system_entry.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace sorane {
namespace {

// Evaluated at compile time without running the bodies; one line for each form of the call.
static_assert(noexcept(GuardedEntry(0, [] { return 1; })));
static_assert(noexcept(GuardedEntry([] {})));

TEST(GuardedEntry, ReturnsTheBodysResult) {
  EXPECT_EQ(GuardedEntry(-1, [] { return 42; }), 42);
  // A body that returns the failure value itself is passed through too.
  EXPECT_EQ(GuardedEntry(-1, [] { return -1; }), -1);
}

TEST(GuardedEntry, AnyExceptionFailsTheCall) {
  // The return type is spelled out because a lambda that only throws would be deduced as void.
  EXPECT_EQ(GuardedEntry(-1, []() -> int { throw std::bad_alloc(); }), -1);
  EXPECT_EQ(GuardedEntry(-1, []() -> int { throw std::runtime_error("lost"); }), -1);
  EXPECT_EQ(GuardedEntry(-1, []() -> int { throw 7; }), -1);  // not a std::exception
}

TEST(GuardedEntry, VoidBodyRunsAndSwallowsItsException) {
  int steps = 0;
  GuardedEntry([&] { ++steps; });
  GuardedEntry([&] {
    ++steps;
    throw std::bad_alloc();
  });
  EXPECT_EQ(steps, 2);
}

TEST(GuardedEntry, BodyRunsExactlyOnce) {
  int calls = 0;
  EXPECT_EQ(GuardedEntry(0, [&] { return ++calls; }), 1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace sorane
