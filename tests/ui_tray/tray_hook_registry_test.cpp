// Text keys over SetWindowLongA: the tray is built on them. New code: core/window_subclass_win32.h
#include "ui/tray/tray_hook_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sorane {
namespace {

using ::testing::ElementsAre;

constexpr std::intptr_t kHook = 0x5000;       // the registry's own procedure
constexpr std::intptr_t kOriginalA = 0x1111;  // window A's own procedure
constexpr std::intptr_t kOriginalB = 0x2222;
const WindowHandle kWindowA = MakeWindowHandle(0x10);
const WindowHandle kWindowB = MakeWindowHandle(0x20);

// Windows whose procedure can be replaced; calling a procedure logs it and returns 77.
struct FakeWindows final : WindowProcApi {
  std::map<WindowHandle, std::intptr_t> procedure{{kWindowA, kOriginalA}, {kWindowB, kOriginalB}};
  std::vector<std::string> log;

  std::intptr_t SetWindowProc(WindowHandle hWnd, std::intptr_t next) override {
    log.push_back("set " + std::to_string(next));
    return std::exchange(procedure[hWnd], next);
  }
  std::intptr_t CallWindowProc(std::intptr_t proc, WindowHandle, std::uint32_t uMsg, std::uintptr_t,
                               std::intptr_t) override {
    log.push_back("call " + std::to_string(proc) + " msg " + std::to_string(uMsg));
    return 77;
  }
};

struct FakeTarget final : TrayHookTarget {
  FakeTarget(std::string name_, WindowHandle window_, std::vector<std::string>& log_)
      : name(std::move(name_)), window(window_), log(log_) {}
  std::string name;
  WindowHandle window;
  std::vector<std::string>& log;
  std::intptr_t pre = 0;
  std::intptr_t result = -1;
  std::function<void()> during;  // run from inside WindowProc

  WindowHandle hWnd() const override { return window; }
  std::intptr_t PreWndProcAddress() const override { return pre; }
  void PreWndProcAddress(std::intptr_t address) override { pre = address; }
  std::intptr_t WindowProc(WindowHandle, std::uint32_t iMsg, std::uintptr_t,
                           std::intptr_t) override {
    log.push_back(name + " msg " + std::to_string(iMsg));
    const std::intptr_t r = result;  // `during` may destroy this object
    if (during) during();
    return r;
  }
};

struct Fixture {
  FakeWindows windows;
  TrayHookRegistry registry{windows, kHook};
  FakeTarget first{"first", kWindowA, windows.log};
  FakeTarget second{"second", kWindowA, windows.log};
};

TEST(TrayHookRegistryTest, TheFirstObjectHooksTheWindowAndKeepsItsProcedure) {
  Fixture f;
  f.registry.Hook(f.first);
  EXPECT_EQ(f.windows.procedure[kWindowA], kHook);
  EXPECT_EQ(f.first.pre, kOriginalA);
  EXPECT_TRUE(f.registry.IsHooked(kWindowA));

  f.registry.Hook(f.first);  // a second registration changes nothing
  EXPECT_EQ(f.first.pre, kOriginalA);
  EXPECT_THAT(f.windows.log, ElementsAre("set 20480"));

  f.registry.Unhook(f.first);
  EXPECT_EQ(f.windows.procedure[kWindowA], kOriginalA);
  EXPECT_FALSE(f.registry.IsHooked(kWindowA));
  EXPECT_FALSE(f.registry.IsRegistered(f.first));
  f.registry.Unhook(f.first);  // not registered any more: nothing happens
  EXPECT_THAT(f.windows.log, ElementsAre("set 20480", "set 4369"));
}

TEST(TrayHookRegistryTest, TheKeeperHandsTheProcedureOverWhenItLeavesFirst) {
  Fixture f;
  f.registry.Hook(f.first);
  f.registry.Hook(f.second);
  EXPECT_EQ(f.second.pre, 0) << "the second object shares the hook";

  f.registry.Unhook(f.first);
  EXPECT_EQ(f.second.pre, kOriginalA);
  EXPECT_EQ(f.windows.procedure[kWindowA], kHook) << "still hooked for the second object";
  EXPECT_EQ(f.registry.Deliver(kWindowA, 9, 0, 0), 77);
  EXPECT_EQ(f.windows.log.back(), "call 4369 msg 9");

  f.registry.Unhook(f.second);
  EXPECT_EQ(f.windows.procedure[kWindowA], kOriginalA);
  EXPECT_FALSE(f.registry.IsHooked(kWindowA));
}

TEST(TrayHookRegistryTest, ASharerLeavingFirstHandsNothingOver) {
  Fixture f;
  f.registry.Hook(f.first);
  f.registry.Hook(f.second);
  f.registry.Unhook(f.second);
  EXPECT_EQ(f.first.pre, kOriginalA);
  EXPECT_EQ(f.windows.procedure[kWindowA], kHook);
  f.registry.Unhook(f.first);
  EXPECT_EQ(f.windows.procedure[kWindowA], kOriginalA);
}

TEST(TrayHookRegistryTest, WindowsAreHookedAndRestoredEachOnItsOwn) {
  Fixture f;
  FakeTarget other{"other", kWindowB, f.windows.log};
  f.registry.Hook(f.first);
  f.registry.Hook(other);
  EXPECT_EQ(other.pre, kOriginalB);
  f.registry.Unhook(f.first);
  EXPECT_EQ(f.windows.procedure[kWindowA], kOriginalA);
  EXPECT_EQ(f.windows.procedure[kWindowB], kHook);
  EXPECT_EQ(other.pre, kOriginalB) << "nothing handed across windows";
}

TEST(TrayHookRegistryTest, AMessageVisitsTheWindowsObjectsUntilOneHandlesIt) {
  struct Case {
    const char* name;
    std::intptr_t first_result;
    std::intptr_t second_result;
    std::intptr_t result;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"first handles it", 0, -1, 0, {"first msg 7"}},
      {"second handles it", -1, 0, 0, {"first msg 7", "second msg 7"}},
      {"nobody handles it", -1, -1, 77, {"first msg 7", "second msg 7", "call 4369 msg 7"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    FakeTarget elsewhere{"elsewhere", kWindowB, f.windows.log};
    f.registry.Hook(elsewhere);
    f.registry.Hook(f.first);
    f.registry.Hook(f.second);
    f.first.result = c.first_result;
    f.second.result = c.second_result;
    f.windows.log.clear();
    EXPECT_EQ(f.registry.Deliver(kWindowA, 7, 0, 0), c.result) << c.name;
    EXPECT_EQ(f.windows.log, c.log) << c.name;
  }
}

TEST(TrayHookRegistryTest, AnObjectMayLeaveAndVanishWhileHandlingAMessage) {
  FakeWindows windows;
  TrayHookRegistry registry(windows, kHook);
  auto doomed = std::make_unique<FakeTarget>("doomed", kWindowA, windows.log);
  FakeTarget& target = *doomed;
  registry.Hook(target);
  target.result = 0;
  target.during = [&] {
    registry.Unhook(target);
    doomed.reset();
  };
  EXPECT_EQ(registry.Deliver(kWindowA, 1025, 0, 0x205), 0);
  EXPECT_EQ(doomed, nullptr);
  EXPECT_EQ(windows.procedure[kWindowA], kOriginalA);
  EXPECT_FALSE(registry.IsHooked(kWindowA));
}

TEST(TrayHookRegistryTest, ReenteringDuringAMessageReachesTheSameObjects) {
  Fixture f;
  f.registry.Hook(f.first);
  f.first.result = 0;
  bool inner_done = false;
  f.first.during = [&] {
    // A modal popup menu opened from the handler pumps the window's messages.
    f.first.during = nullptr;
    f.first.result = -1;
    EXPECT_EQ(f.registry.Deliver(kWindowA, 15, 0, 0), 77);
    f.first.result = 0;
    inner_done = true;
  };
  EXPECT_EQ(f.registry.Deliver(kWindowA, 1025, 0, 0x204), 0);
  EXPECT_TRUE(inner_done);
  EXPECT_THAT(f.windows.log,
              ElementsAre("set 20480", "first msg 1025", "first msg 15", "call 4369 msg 15"));
}

}  // namespace
}  // namespace sorane
