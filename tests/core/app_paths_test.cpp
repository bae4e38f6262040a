#include <gtest/gtest.h>

#include "core/app_paths.h"

namespace sorane {
namespace {

TEST(SiblingPath, FolderBaseNameAndExtension) {
  const struct {
    const char16_t* exe;
    const char16_t* extension;
    const char16_t* expected;
  } cases[] = {
      {u"C:\\Program Files\\Sorane\\Sorane.exe", u".ini", u"C:\\Program Files\\Sorane\\Sorane.ini"},
      {u"C:\\Program Files\\Sorane\\Sorane.exe", u".lst", u"C:\\Program Files\\Sorane\\Sorane.lst"},
      // Renaming the executable renames both files.
      {u"D:\\音楽\\プレーヤー.exe", u".ini", u"D:\\音楽\\プレーヤー.ini"},
      {u"D:\\tools\\my.player.EXE", u".lst", u"D:\\tools\\my.player.lst"},
      {u"C:\\Sorane.exe", u".ini", u"C:\\Sorane.ini"},
      {u"\\\\server\\share\\Sorane.exe", u".lst", u"\\\\server\\share\\Sorane.lst"},
      // A folder with a dot does not lend its dot to an extension-less file name.
      {u"C:\\v1.2\\Sorane", u".ini", u"C:\\v1.2\\Sorane.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(SiblingPath(c.exe, c.extension), c.expected);
}

TEST(BesidePath, TheFileInTheExecutablesFolder) {
  const struct {
    const char16_t* exe;
    const char16_t* expected;
  } cases[] = {
      {u"C:\\Program Files\\Sorane\\Sorane.exe", u"C:\\Program Files\\Sorane\\VBMP3.dll"},
      {u"C:\\v1.2\\Foo.exe", u"C:\\v1.2\\VBMP3.dll"},
      {u"\\\\server\\share\\Sorane.exe", u"\\\\server\\share\\VBMP3.dll"},
  };
  for (const auto& c : cases) EXPECT_EQ(BesidePath(c.exe, u"VBMP3.dll"), c.expected);
}

}  // namespace
}  // namespace sorane
