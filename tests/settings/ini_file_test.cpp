#include "settings/ini_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "tests/settings/fake_profile.h"

namespace sorane {
namespace {

using ::testing::ElementsAre;
using testing::FakeProfile;
using testing::Narrow;

// An object whose own path, section and key are set, with the calls of setting them
// cleared from the log.
struct Fixture {
  // Declared before the object that is built on it.
  FakeProfile profile;
  IniFile ini{profile, u"own.ini"};
  Fixture() {
    // Stored before the section and key are set, because setting them reads the file. The object
    // thus starts out holding "5" and 5, which the failure tests expect to find unchanged.
    profile.files[u"own.ini"] = {{u"Own", u"K", u"5"}};
    ini.SetSection(u"Own");
    ini.SetKey(u"K");
    profile.calls.clear();
  }
};

TEST(IniFileTest, EmptyArgumentsStandForTheObjectsOwnPathSectionAndKey) {
  struct Case {
    const char* name;
    std::function<void(IniFile&)> call;
    const char* expected;
  };
  // SetValue takes the value first and then path, section and key; the getters start with the
  // path. So GetText({}, u"S") changes only the section. Deletions go out as writes with a null
  // value, or with a null key and value for a whole section.
  const Case cases[] = {
      {"SetValue all empty", [](IniFile& f) { f.SetValue(1); }, "write own.ini|Own|K=1"},
      {"SetValue key named", [](IniFile& f) { f.SetValue(1, {}, {}, u"X"); },
       "write own.ini|Own|X=1"},
      {"SetValue all named", [](IniFile& f) { f.SetValue(1, u"o.ini", u"S", u"X"); },
       "write o.ini|S|X=1"},
      {"GetText", [](IniFile& f) { f.GetText({}, u"S"); }, "get own.ini|S|K"},
      {"GetNumber", [](IniFile& f) { f.GetNumber(u"o.ini"); }, "int o.ini|Own|K"},
      {"DeleteKey", [](IniFile& f) { f.DeleteKey(); }, "write own.ini|Own|K=(null)"},
      {"DeleteSection", [](IniFile& f) { f.DeleteSection(); }, "write own.ini|Own|(null)=(null)"},
      {"SetText", [](IniFile& f) { f.SetText(u"t"); }, "write own.ini|Own|K=t"},
      {"SetNumber", [](IniFile& f) { f.SetNumber(-3); }, "write own.ini|Own|K=-3"},
      {"Write", [](IniFile& f) { f.Write(2.5); }, "write own.ini|Own|K=2.5"},
  };
  for (const Case& c : cases) {
    Fixture f;
    c.call(f.ini);
    // Matches the full log, so an extra read or a second write would fail the case.
    EXPECT_THAT(f.profile.calls, ElementsAre(c.expected)) << c.name;
  }
}

TEST(IniFileTest, CreationReadsNothing) {
  FakeProfile profile;
  // An entry with empty section and key is what a read during construction would find, and its 7
  // would then show up in Text and Number.
  profile.files[u"own.ini"] = {{u"", u"", u"7"}};
  IniFile ini(profile, u"own.ini");
  EXPECT_TRUE(profile.calls.empty());
  EXPECT_EQ(ini.Path(), u"own.ini");
  EXPECT_EQ(ini.Text(), u"");
  EXPECT_EQ(ini.Number(), 0);
}

TEST(IniFileTest, AssigningPathSectionOrKeyRereadsTheCurrentValue) {
  struct Case {
    const char* name;
    std::function<void(IniFile&)> last_assignment;
  };
  const Case cases[] = {
      {"SetPath", [](IniFile& f) { f.SetPath(u"a.ini"); }},
      {"SetSection", [](IniFile& f) { f.SetSection(u"S"); }},
      {"SetKey", [](IniFile& f) { f.SetKey(u"k"); }},
  };
  for (const Case& c : cases) {
    FakeProfile profile;
    // The stored names differ in letter case from those set below. The entry is still found, and
    // the log shows the spelling of the object.
    profile.files[u"a.ini"] = {{u"s", u"K", u"-42 apples"}};
    IniFile ini(profile, u"a.ini");
    ini.SetSection(u"S");
    ini.SetKey(u"k");
    ASSERT_EQ(ini.Text(), u"-42 apples") << c.name;
    // Changed behind the object's back. Each case then assigns the value already set, so skipping
    // the reread for an unchanged path, section or key would leave "-42 apples".
    profile.files[u"a.ini"][0].value = u"-43 pears";
    profile.calls.clear();
    c.last_assignment(ini);
    EXPECT_EQ(ini.Text(), u"-43 pears") << c.name;
    EXPECT_EQ(ini.Number(), -43) << c.name;
    EXPECT_THAT(profile.calls, ElementsAre("exists a.ini", "get a.ini|S|k", "int a.ini|S|k"))
        << c.name;
  }
}

TEST(IniFileTest, AssigningAPathThatDoesNotExistClearsTheValueWithoutReading) {
  Fixture f;
  f.ini.SetPath(u"missing.ini");
  EXPECT_EQ(f.ini.Text(), u"");
  EXPECT_EQ(f.ini.Number(), 0);
  // Only the check for existence goes out; no read follows it.
  EXPECT_THAT(f.profile.calls, ElementsAre("exists missing.ini"));
}

TEST(IniFileTest, SetValueRendersAndRoundsHalvesToEven) {
  struct Case {
    IniValue value;
    const char* written;
    std::int32_t lng;
  };
  // The text keeps the fraction while the number is rounded: 12.5 gives 12 but 13.5 gives 14, and
  // -2.5 gives -2 but -3.5 gives -4. So -2147483648.5 rounds to the even -2147483648, which still
  // fits. Text that is not a number as a whole, such as "12abc", gives 0 and still succeeds.
  const Case cases[] = {
      {std::int32_t{0}, "0", 0},
      {std::int32_t{-150}, "-150", -150},
      {-150.0f, "-150", -150},  // a negative window position in twips
      {4350.0f, "4350", 4350},
      {12.5f, "12.5", 12},
      {13.5f, "13.5", 14},
      {-2.5, "-2.5", -2},
      {-3.5, "-3.5", -4},
      {2.4999, "2.4999", 2},
      {2.5001, "2.5001", 3},
      {0.1f, "0.1", 0},
      {2147483647.0, "2147483647", 2147483647},
      {-2147483648.5, "-2147483648.5", std::numeric_limits<std::int32_t>::min()},
      {std::u16string(u"abc"), "abc", 0},
      {std::u16string(u""), "", 0},
      {std::u16string(u" 7 "), " 7 ", 7},  // a text that reads as a number is numeric
      {std::u16string(u"-0.5"), "-0.5", 0},
      {std::u16string(u"12abc"), "12abc", 0},
      {std::u16string(u"inf"), "inf", 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    EXPECT_TRUE(f.ini.SetValue(c.value)) << c.written;
    EXPECT_THAT(f.profile.calls, ElementsAre(std::string("write own.ini|Own|K=") + c.written));
    EXPECT_EQ(Narrow(f.ini.Text()), c.written);
    EXPECT_EQ(f.ini.Number(), c.lng) << c.written;
  }
}

TEST(IniFileTest, SetValueWithoutTextFormWritesNothingAndFails) {
  Fixture f;
  // Fails before anything is written, so text and number both stay at 5.
  EXPECT_FALSE(f.ini.SetValue(NoTextForm{}));
  EXPECT_TRUE(f.profile.calls.empty());
  EXPECT_EQ(f.ini.Text(), u"5");
  EXPECT_EQ(f.ini.Number(), 5);
}

TEST(IniFileTest, SetValueOutOf32BitRangeWritesThenFails) {
  const struct {
    IniValue value;
    const char* written;
  } cases[] = {
      {2147483647.5, "2147483647.5"},  // rounds to 2^31
      {3e9, "3000000000"},
      {-2147483649.0, "-2147483649"},
      {std::u16string(u"99999999999"), "99999999999"},
  };
  for (const auto& c : cases) {
    Fixture f;
    // The failure concerns the number alone: by then the text has been written and is held by the
    // object, while the number stays at 5.
    EXPECT_FALSE(f.ini.SetValue(c.value)) << c.written;
    EXPECT_THAT(f.profile.calls, ElementsAre(std::string("write own.ini|Own|K=") + c.written));
    EXPECT_EQ(Narrow(f.ini.Text()), c.written);
    EXPECT_EQ(f.ini.Number(), 5) << "left as it was";
  }
}

TEST(IniFileTest, ValuePassesOverConversionErrors) {
  const struct {
    IniValue value;
    const char* written;
    std::int32_t lng;
  } cases[] = {
      {NoTextForm{}, "", 0},
      {3e9, "3000000000", 0},
      {6.5f, "6.5", 6},
      {std::u16string(u"x"), "x", 0},
  };
  // Unlike SetValue, Write sends a value without text form as empty text, and a number that can't
  // be converted becomes 0 instead of keeping the old 5.
  for (const auto& c : cases) {
    Fixture f;
    f.ini.Write(c.value);
    EXPECT_THAT(f.profile.calls, ElementsAre(std::string("write own.ini|Own|K=") + c.written));
    EXPECT_EQ(Narrow(f.ini.Text()), c.written);
    EXPECT_EQ(f.ini.Number(), c.lng) << c.written;
  }
}

TEST(IniFileTest, AssigningStrValueOrLngValueWritesTheOwnKey) {
  Fixture f;
  f.ini.SetText(u"31");
  // Setting the text also updates the number, and below, setting the number updates the text. Both
  // write to the same entry, so one line is left in the file.
  EXPECT_EQ(f.ini.Number(), 31);
  f.ini.SetNumber(-8);
  EXPECT_EQ(f.ini.Text(), u"-8");
  EXPECT_THAT(f.profile.Lines(u"own.ini"), ElementsAre("Own|K=-8"));
}

TEST(IniFileTest, DeletingClearsTheValueAndSucceeds) {
  Fixture f;
  f.profile.files[u"own.ini"].push_back({u"Own", u"L", u"6"});
  f.profile.files[u"own.ini"].push_back({u"Other", u"M", u"7"});
  EXPECT_TRUE(f.ini.DeleteKey());
  EXPECT_EQ(f.ini.Text(), u"");
  EXPECT_EQ(f.ini.Number(), 0);
  EXPECT_THAT(f.profile.Lines(u"own.ini"), ElementsAre("Own|L=6", "Other|M=7"));
  // Puts K back, now behind the entry of the other section. Deleting the section must therefore
  // take both L and K although they no longer stand together.
  f.ini.SetNumber(9);
  EXPECT_TRUE(f.ini.DeleteSection());
  EXPECT_EQ(f.ini.Number(), 0);
  EXPECT_THAT(f.profile.Lines(u"own.ini"), ElementsAre("Other|M=7"));
}

TEST(IniFileTest, GetStrValueTakesTheBufferUpToItsFirstNul) {
  // The lengths are given so that the inner NULs stay in the strings. The third buffer has no NUL
  // at all, and then the default is returned instead of the buffer.
  const struct {
    std::u16string buffer;
    const char16_t* expected;
  } cases[] = {
      {std::u16string(u"abc\0def\0", 8), u"abc"},
      {std::u16string(u"\0abc", 4), u""},
      {u"no end at all", u"default"},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.profile.raw_buffer = c.buffer;
    EXPECT_EQ(f.ini.GetText({}, {}, {}, u"default"), c.expected);
  }
}

TEST(IniFileTest, GetStrValueKeepsAtMost254Characters) {
  Fixture f;
  f.profile.files[u"own.ini"][0].value = std::u16string(300, u'v');
  EXPECT_EQ(f.ini.GetText(), std::u16string(254, u'v'));
  EXPECT_EQ(f.ini.GetText(kOwnPath, kOwnSection, u"missing", u"dflt"), u"dflt");
}

TEST(IniFileTest, GetIntValueIsThePlatformsNumber) {
  Fixture f;
  f.profile.files[u"own.ini"][0].value = u"-17x";
  EXPECT_EQ(f.ini.GetNumber(), -17);
  EXPECT_EQ(f.ini.GetNumber(kOwnPath, kOwnSection, u"missing", 99), 99);
}

}  // namespace
}  // namespace sorane
