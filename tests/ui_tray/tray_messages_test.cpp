/*
 * Feeds mouse message numbers to the function that turns them into tray events, and compares the
 * recorded events. The function answers 0 for a message it handles and -1 for others. Its only
 * memory is a flag owned by the caller, which a double-click sets and the next left release
 * clears.
 */
#include "ui/tray/tray_messages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui_tray/recording_events.h"

namespace sorane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::RecordingEvents;

// The Win32 numbers from WM_MOUSEMOVE to WM_MBUTTONDBLCLK, written out so that the test does
// without windows.h.
constexpr std::intptr_t kMouseMove = 0x200, kLDown = 0x201, kLUp = 0x202, kLDbl = 0x203,
                        kRDown = 0x204, kRUp = 0x205, kRDbl = 0x206, kMDown = 0x207, kMUp = 0x208,
                        kMDbl = 0x209;

struct Sequence {
  const char* name;
  std::vector<std::intptr_t> messages;
  std::vector<std::string> events;
};

std::vector<std::string> EventsOf(const std::vector<std::intptr_t>& messages) {
  RecordingEvents events;
  // One flag serves the whole sequence, since a double-click changes what a later message does.
  bool dbl_click_seen = false;
  for (const std::intptr_t message : messages) {
    EXPECT_EQ(TrayMouseMessage(message, dbl_click_seen, events), 0) << message;
  }
  return events.log;
}

TEST(TrayMessagesTest, EachMouseMessageRaisesItsEvents) {
  const Sequence cases[] = {
      {"move", {kMouseMove}, {"MouseMove"}},
      {"left click", {kLDown, kLUp}, {"MouseDown(1)", "MouseUp(1)", "Click"}},
      {"right click", {kRDown, kRUp}, {"MouseDown(2)", "MouseUp(2)"}},
      {"middle click", {kMDown, kMUp}, {"MouseDown(4)", "MouseUp(4)"}},
      {"right and middle double-clicks are handled silently", {kRDbl, kMDbl}, {}},
  };
  for (const Sequence& c : cases)
    EXPECT_THAT(EventsOf(c.messages), ElementsAreArray(c.events)) << c.name;
}

// Windows sends down, up, double-click, up. The last release finds the flag set, so it raises
// MouseUp without Click and clears the flag; the next full click raises Click again.
TEST(TrayMessagesTest, ADoubleClickRaisesOneClick) {
  const Sequence cases[] = {
      {"double-click",
       {kLDown, kLUp, kLDbl, kLUp},
       {"MouseDown(1)", "MouseUp(1)", "Click", "DblClick", "MouseUp(1)"}},
      {"the next left release clears the flag",
       {kLDbl, kLUp, kLDown, kLUp},
       {"DblClick", "MouseUp(1)", "MouseDown(1)", "MouseUp(1)", "Click"}},
      {"only a left release clears it",
       {kLDbl, kRDown, kRUp, kMDown, kMUp, kMouseMove, kLUp},
       {"DblClick", "MouseDown(2)", "MouseUp(2)", "MouseDown(4)", "MouseUp(4)", "MouseMove",
        "MouseUp(1)"}},
  };
  for (const Sequence& c : cases)
    EXPECT_THAT(EventsOf(c.messages), ElementsAreArray(c.events)) << c.name;
}

// 0x1FF and 0x20A lie just outside the handled range of 0x200 to 0x209.
TEST(TrayMessagesTest, MessagesOutsideTheTableAreNotHandled) {
  for (const std::intptr_t message :
       {std::intptr_t{0}, std::intptr_t{0x1FF}, std::intptr_t{0x20A} /* wheel */,
        std::intptr_t{0x20B}, std::intptr_t{0x400}, std::intptr_t{-1}}) {
    RecordingEvents events;
    // Starts as true so that an unwanted reset would show.
    bool dbl_click_seen = true;
    EXPECT_EQ(TrayMouseMessage(message, dbl_click_seen, events), -1) << message;
    EXPECT_TRUE(events.log.empty()) << message;
    EXPECT_TRUE(dbl_click_seen) << message;
  }
}

}  // namespace
}  // namespace sorane
