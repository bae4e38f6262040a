#include "playlist/file_existence_win32.h"

#include <gtest/gtest.h>

#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

class FileExistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::WriteBytes(folder_ / u"a.mp3", "x"));
    ASSERT_TRUE(test::WriteBytes(folder_ / u"表示.mp3", "x"));  // 表 ends in a 0x5C byte
    ASSERT_TRUE(CreateDirectoryW(W(folder_ / u"Albums.mp3"), nullptr));
    ASSERT_TRUE(test::WriteBytes(folder_ / u"hidden.mp3", "x"));
    ASSERT_TRUE(SetFileAttributesW(W(folder_ / u"hidden.mp3"), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_TRUE(test::WriteBytes(folder_ / u"system.mp3", "x"));
    ASSERT_TRUE(SetFileAttributesW(W(folder_ / u"system.mp3"), FILE_ATTRIBUTE_SYSTEM));
    ASSERT_TRUE(test::WriteBytes(folder_ / u"readonly.mp3", "x"));
    ASSERT_TRUE(SetFileAttributesW(W(folder_ / u"readonly.mp3"), FILE_ATTRIBUTE_READONLY));
    // The attributes must really have been kept, or the cases below prove nothing.
    ASSERT_TRUE(GetFileAttributesW(W(folder_ / u"hidden.mp3")) & FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(GetFileAttributesW(W(folder_ / u"system.mp3")) & FILE_ATTRIBUTE_SYSTEM);
  }

  test::ScratchFolder folder_;
};

TEST_F(FileExistenceTest, OnlyOrdinaryFilesExist) {
  struct Case {
    std::u16string_view name;
    Existence expected;
  };
  const Case cases[] = {
      {u"a.mp3", Existence::kExists},
      {u"A.MP3", Existence::kExists},  // the search ignores case
      {u"表示.mp3", Existence::kExists},
      {u"readonly.mp3", Existence::kExists},
      {u"Albums.mp3", Existence::kMissing},  // a folder
      {u"hidden.mp3", Existence::kMissing},
      {u"system.mp3", Existence::kMissing},
      {u"gone.mp3", Existence::kMissing},
      {u"no-such-folder\\a.mp3", Existence::kMissing},
      {u"*.mp3", Existence::kExists},  // any ordinary file matching counts
      {u"r*.mp3", Existence::kExists},
      {u"Alb*", Existence::kMissing},        // matches only a folder
      {u"h?dden.mp3", Existence::kMissing},  // matches only a hidden file
      {u"z*", Existence::kMissing},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TestFileExists(folder_ / c.name), c.expected)
        << ::testing::PrintToString(test::Wide(std::u16string(c.name)));
  }
  EXPECT_EQ(TestFileExists(folder_.path()), Existence::kMissing);  // the folder itself
  EXPECT_EQ(TestFileExists(u""), Existence::kMissing);
}

TEST_F(FileExistenceTest, AdapterAsksTheSameQuestion) {
  const FindFileExistence existence;
  EXPECT_EQ(existence.Check(folder_ / u"a.mp3"), Existence::kExists);
  EXPECT_EQ(existence.Check(folder_ / u"Albums.mp3"), Existence::kMissing);
}

// Every path that cannot match other names is answered from its attributes; the answer
// must be the one the directory search gives, for each kind of name a list file can hold.
class AttributesAgreeTest : public FileExistenceTest {
 protected:
  void SetUp() override {
    FileExistenceTest::SetUp();
    ASSERT_TRUE(CreateDirectoryW(W(folder_ / u"Albums"), nullptr));
    ASSERT_TRUE(test::WriteBytes(folder_ / u"A long file name.mp3", "x"));
    wchar_t short_name[MAX_PATH];
    const DWORD length =
        GetShortPathNameW(W(folder_ / u"A long file name.mp3"), short_name, MAX_PATH);
    ASSERT_GT(length, 0u);
    ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
    short_path_ = reinterpret_cast<const char16_t*>(short_name);
    // Only a real 8.3 alias proves anything: its last part differs from the long name.
    ASSERT_EQ(short_path_.find(u"long file"), std::u16string::npos);
    // A file whose full path is longer than MAX_PATH, made through the \\?\ form that the
    // wide calls allow; the ANSI calls of the test cannot reach it by that form.
    std::u16string deep = folder_.path();
    while (deep.size() <= MAX_PATH) {
      deep += u"\\" + std::u16string(40, u'd');
      ASSERT_TRUE(CreateDirectoryW(W(u"\\\\?\\" + deep), nullptr));
    }
    long_path_ = deep + u"\\deep.mp3";
    ASSERT_TRUE(test::WriteBytes(u"\\\\?\\" + long_path_, "x"));
    ASSERT_GT(long_path_.size(), static_cast<std::size_t>(MAX_PATH));
    const DWORD drives = GetLogicalDrives();
    for (char16_t letter = u'Z'; letter >= u'D'; --letter) {
      if ((drives & (1u << (letter - u'A'))) == 0) {
        missing_drive_ = std::u16string(1, letter) + u":\\Music\\a.mp3";
        break;
      }
    }
    ASSERT_FALSE(missing_drive_.empty());
  }

  std::u16string short_path_;
  std::u16string long_path_;
  std::u16string missing_drive_;
};

TEST_F(AttributesAgreeTest, SameAnswerAsTheDirectorySearch) {
  struct Case {
    std::u16string path;
    Existence expected;
    bool by_attributes;  // the attributes answer by themselves, without a search
  };
  const Case cases[] = {
      {folder_ / u"a.mp3", Existence::kExists, true},
      {folder_ / u"A.MP3", Existence::kExists, true},
      {folder_ / u"表示.mp3", Existence::kExists, true},
      {folder_ / u"readonly.mp3", Existence::kExists, true},
      {folder_ / u"hidden.mp3", Existence::kMissing, true},
      {folder_ / u"system.mp3", Existence::kMissing, true},
      {folder_ / u"Albums", Existence::kMissing, true},
      {folder_ / u"Albums.mp3", Existence::kMissing, true},  // a folder named like a track
      {short_path_, Existence::kExists, true},
      {folder_ / u"a.mp3.", Existence::kExists, true},  // a last dot or space leaves the name
      {folder_ / u"a.mp3 ", Existence::kExists, true},
      {folder_ / u"gone.mp3", Existence::kMissing, true},
      {folder_ / u"Albums\\..\\a.mp3", Existence::kExists, true},
      {folder_ / u"no-such-folder\\a.mp3", Existence::kMissing, false},
      {folder_ / u"a.mp3\\b.mp3", Existence::kFailed, false},  // a file taken for a folder
      {long_path_, Existence::kFailed, false},  // the ANSI calls refuse a name this long
      {missing_drive_, Existence::kMissing, false},
  };
  for (const auto& c : cases) {
    const auto label = ::testing::PrintToString(test::Wide(c.path));
    ASSERT_FALSE(MayMatchOtherNames(c.path)) << label;
    const Existence searched = SearchFileExists(c.path);
    const std::optional<Existence> attributes = AttributesFileExist(c.path);
    EXPECT_EQ(attributes.has_value(), c.by_attributes) << label;
    if (attributes) {
      EXPECT_EQ(*attributes, searched) << label;
    }
    EXPECT_EQ(TestFileExists(c.path), searched) << label;
    EXPECT_EQ(searched, c.expected) << label;
  }
}

TEST_F(AttributesAgreeTest, PatternsKeepTheDirectorySearch) {
  for (std::u16string_view name :
       {u"*.mp3", u"r?adonly.mp3", u"Alb*", u"h?dden.mp3", u"a<", u"a.mp3\\"}) {
    EXPECT_TRUE(MayMatchOtherNames(folder_ / name))
        << ::testing::PrintToString(test::Wide(std::u16string(name)));
  }
  EXPECT_EQ(TestFileExists(folder_ / u"r?adonly.mp3"), Existence::kExists);
  EXPECT_EQ(TestFileExists(folder_ / u"Alb*"), Existence::kMissing);
  // Named with a separator at the end, a file is not found by the search.
  EXPECT_EQ(TestFileExists(folder_ / u"a.mp3\\"), SearchFileExists(folder_ / u"a.mp3\\"));
  EXPECT_FALSE(MayMatchOtherNames(folder_ / u"a.mp3"));
}

}  // namespace
}  // namespace sorane
