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
      {u"*.mp3", Existence::kExists},       // any ordinary file matching counts
      {u"r*.mp3", Existence::kExists},
      {u"Alb*", Existence::kMissing},       // matches only a folder
      {u"h?dden.mp3", Existence::kMissing}, // matches only a hidden file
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

}  // namespace
}  // namespace sorane
