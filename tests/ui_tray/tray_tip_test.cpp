/*
 * Checks the fixed 64-character tip field and the way back from it to the text.
 */
#include "ui/tray/tray_tip.h"

#include <gtest/gtest.h>

namespace sorane {
namespace {

// "Sorane" takes 6 characters, a NUL and 57 blanks; 63 characters still fit whole, while the 64th
// gives way to the NUL.
TEST(TrayTipTest, FieldIsTheTextANulAndBlanksTo64) {
  const struct {
    std::u16string text;
    std::u16string field;
  } cases[] = {
      {u"", std::u16string(1, u'\0') + std::u16string(63, u' ')},
      {u"Sorane", u"Sorane" + std::u16string(1, u'\0') + std::u16string(57, u' ')},
      {u"再生中", u"再生中" + std::u16string(1, u'\0') + std::u16string(60, u' ')},
      {std::u16string(63, u'a'), std::u16string(63, u'a') + std::u16string(1, u'\0')},
      {std::u16string(64, u'b'), std::u16string(63, u'b') + std::u16string(1, u'\0')},
      {std::u16string(200, u'c'), std::u16string(63, u'c') + std::u16string(1, u'\0')},
  };
  for (const auto& c : cases) {
    const std::u16string field = TipField(c.text);
    EXPECT_EQ(field.size(), kTipChars);
    EXPECT_EQ(field, c.field);
    EXPECT_EQ(TipText(field), c.text.substr(0, 63));
  }
}

TEST(TrayTipTest, TextEndsAtTheFirstNul) {
  // The length 5 keeps the text behind the NUL in the input; without a NUL the whole string is
  // returned.
  EXPECT_EQ(TipText(std::u16string(u"ab\0cd", 5)), u"ab");
  EXPECT_EQ(TipText(u"no nul"), u"no nul");
}

}  // namespace
}  // namespace sorane
