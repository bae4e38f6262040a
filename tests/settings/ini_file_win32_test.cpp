// IniFile and the settings procedures against the system's own profile functions.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/ansi_win32.h"
#include "settings/ini_file.h"
#include "settings/settings_io.h"
#include "settings/windows_profile.h"
#include "tests/settings/module_flags.h"
#include "tests/settings/recording_windows.h"

namespace sorane {
namespace {

using ::testing::ElementsAre;
using testing::RecordingWindows;

// A folder of its own under the temporary folder, removed with the files in it.
class TempFolder {
 public:
  // The process id keeps two runs at the same time apart, and the counter keeps the folders of one
  // run apart. GetTempPathA returns a path that ends in a backslash, so the folder name is
  // appended directly.
  TempFolder() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static int counter = 0;
    folder_ = std::string(base) + "sorane-settings-" + std::to_string(GetCurrentProcessId()) + "-" +
              std::to_string(++counter);
    CreateDirectoryA(folder_.c_str(), nullptr);
  }
  // The files go first because RemoveDirectoryA removes only an empty folder. A registered path
  // that was never created makes DeleteFileA fail, which is ignored.
  ~TempFolder() {
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    RemoveDirectoryA(folder_.c_str());
  }
  // A copy would hold the same paths, and its destructor would delete the folder while the other
  // object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // A path in the folder; the file is not created.
  std::u16string Path(const std::string& name) {
    // The path is registered before any file exists, so a file written later by IniFile or
    // SaveSettings is removed too.
    files_.push_back(folder_ + "\\" + name);
    return FromAnsi(files_.back());
  }
  std::u16string File(const std::string& name, const std::string& bytes) {
    const std::u16string path = Path(name);
    // Path has just pushed this name, so back() is the same file in its ANSI spelling. Binary mode
    // keeps "\r\n" as given, and the temporary stream closes at the end of the statement, so the
    // bytes are on disk before the caller gets the path.
    std::ofstream(files_.back(), std::ios::binary) << bytes;
    return path;
  }

 private:
  std::string folder_;
  std::vector<std::string> files_;
};

std::string Bytes(const std::u16string& path) {
  // Binary mode leaves the line ends visible to the comparison. A file that cannot be opened gives
  // an empty string.
  std::ifstream in(ToAnsi(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file; Wine rewrites the whole file and drops blank lines, Windows keeps
// them, so blank lines do not count.
std::vector<std::string> Lines(const std::u16string& path) {
  std::vector<std::string> lines;
  std::istringstream in(Bytes(path));
  for (std::string line; std::getline(in, line);) {
    // getline splits at "\n" and leaves the "\r" of a Windows line end on the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

using testing::Flags;

TEST(IniFileWin32Test, NamesAreFoundAndReplacedRegardlessOfLetterCase) {
  TempFolder temp;
  const auto path = temp.File("case.ini", "[option]\r\nrandom=1\r\n");
  IniFile ini(WindowsProfile(), path);
  ini.SetSection(u"Option");
  EXPECT_EQ(ini.GetNumber(kOwnPath, kOwnSection, u"RANDOM", 0), 1);
  EXPECT_EQ(ini.GetText({}, u"OPTION", u"Random", u"-"), u"1");
  EXPECT_TRUE(ini.SetValue(std::int32_t{0}, kOwnPath, kOwnSection, u"RANDOM"));
  EXPECT_THAT(Lines(path), ElementsAre("[option]", "random=0"));
}

TEST(IniFileWin32Test, ASaveKeepsUnknownLinesAndAddsNewKeysAtTheEndOfTheirSection) {
  TempFolder temp;
  const auto path = temp.File("keep.ini",
                              "; notes of the user\r\n"
                              "[Window]\r\n"
                              "PL=1\r\n"
                              "Skin=blue\r\n"
                              "[Other]\r\n"
                              "Name=Value\r\n");
  RecordingWindows windows;
  windows.left = 30;
  windows.top = 45;
  // PL changes in place from 1 to 0. Option and Always are new to [Window] and land after Skin,
  // ahead of [Other]; [Position] and [Option] do not exist yet and are appended in the order they
  // are saved.
  SaveSettings(WindowsProfile(), path, Flags(0, 1, 0, 1, 0), windows, {});
  EXPECT_THAT(Lines(path),
              ElementsAre("; notes of the user", "[Window]", "PL=0", "Skin=blue", "Option=1",
                          "Always=0", "[Other]", "Name=Value", "[Position]", "X=30", "Y=45",
                          "[Option]", "RANDOM=1", "REPEAT=0"));
}

TEST(IniFileWin32Test, TheFirstSaveWritesThreeSectionsAndSevenKeys) {
  TempFolder temp;
  const auto path = temp.Path("first.ini");
  RecordingWindows windows;
  SaveSettings(WindowsProfile(), path, Flags(0, 0, 0, 0, 0), windows, {});
  // Raw bytes are compared here, so the section order, the "\r\n" ends and the absence of blank
  // lines count as well.
  EXPECT_EQ(Bytes(path),
            "[Position]\r\nX=0\r\nY=0\r\n"
            "[Window]\r\nPL=0\r\nOption=0\r\nAlways=0\r\n"
            "[Option]\r\nRANDOM=0\r\nREPEAT=0\r\n");
}

TEST(IniFileWin32Test, AMissingFileGivesTheDefaultsAndStaysMissing) {
  TempFolder temp;
  const auto path = temp.Path("missing.ini");
  RecordingWindows windows;
  // Position and flags start away from the defaults, so the zeros below can come only from the
  // load.
  windows.left = windows.top = 99;
  RunState state = Flags(1, 1, 1, 1, 1);
  LoadSettings(WindowsProfile(), path, state, windows);
  EXPECT_THAT(windows.calls, ElementsAre("Left=0", "Top=0"));
  EXPECT_EQ(state.playlist_on, 0);
  EXPECT_EQ(state.options_on, 0);
  EXPECT_EQ(state.always_on_top, 0);
  EXPECT_EQ(state.random_on, 0);
  EXPECT_EQ(state.repeat_on, 0);
  IniFile ini(WindowsProfile(), path);
  EXPECT_EQ(ini.GetText({}, u"Window", u"Always", u"0"), u"0");
  EXPECT_EQ(ini.GetNumber({}, u"Window", u"PL", -3), -3);
  // Neither the load nor the two reads may create the file as a side effect.
  EXPECT_EQ(GetFileAttributesA(ToAnsi(path).c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST(IniFileWin32Test, ARestartRestoresPositionWindowsAndOptions) {
  TempFolder temp;
  const auto path = temp.Path("restart.ini");
  RecordingWindows before;
  before.left = -150;  // dragged past the left edge of the screen
  before.top = -1515;
  SaveSettings(WindowsProfile(), path, Flags(1, 2, 1, 1, 0), before, {});
  EXPECT_THAT(Lines(path), ::testing::IsSupersetOf({"X=-150", "Y=-1515", "Option=2"}));

  RecordingWindows after;
  RunState state;
  LoadSettings(WindowsProfile(), path, state, after);
  EXPECT_THAT(after.calls,
              ElementsAre("Left=-150", "Top=-1515", "Show Playlist", "Topmost Main", "Topmost Playlist",
                          "Topmost Options", "Check AlwaysOnTop", "Check Random", "Tick Random"));
  EXPECT_EQ(state.options_on, 2) << "other numbers stay off and are kept";
}

TEST(IniFileWin32Test, ValuesAFlagCannotHoldAreWrittenBackAsRead) {
  TempFolder temp;
  const auto path =
      temp.File("odd.ini", "[Window]\r\nPL=70000\r\nAlways=\r\n[Option]\r\nREPEAT=abc\r\n");
  RecordingWindows windows;
  RunState state;
  // The result carries the texts no flag can hold; handing it to SaveSettings below is what lets
  // them survive.
  const SettingsAsRead as_read = LoadSettings(WindowsProfile(), path, state, windows);
  EXPECT_THAT(windows.calls, ElementsAre("Left=0", "Top=0"));
  EXPECT_EQ(state.repeat_on, 0) << "the integer read of a text that is no number";
  SaveSettings(WindowsProfile(), path, state, windows, as_read);
  // PL and Always keep their text. REPEAT was read as the integer 0, so "abc" is lost and 0 is
  // written. Option and RANDOM were missing and join the end of their sections.
  EXPECT_THAT(Lines(path), ElementsAre("[Window]", "PL=70000", "Always=", "Option=0", "[Option]",
                                       "REPEAT=0", "RANDOM=0", "[Position]", "X=0", "Y=0"));
}

TEST(IniFileWin32Test, ALongValueIsReadBackCutTo254Bytes) {
  TempFolder temp;
  const auto path = temp.File("long.ini", "[S]\r\nK=" + std::string(300, 'v') + "\r\n");
  IniFile ini(WindowsProfile(), path);
  ini.SetSection(u"S");
  EXPECT_EQ(ini.GetText(kOwnPath, kOwnSection, u"K"), std::u16string(254, u'v'));
  ini.SetKey(u"K");
  EXPECT_EQ(ini.Text(), std::u16string(254, u'v'));
  EXPECT_EQ(ini.GetText(kOwnPath, kOwnSection, u"none", u"default"), u"default");
}

TEST(IniFileWin32Test, TextGoesThroughTheAnsiCodePage) {
  TempFolder temp;
  const auto path = temp.Path("ansi.ini");
  IniFile ini(WindowsProfile(), path);
  ini.SetSection(u"曲");
  EXPECT_TRUE(ini.SetValue(std::u16string(u"再生中"), kOwnPath, kOwnSection, u"名前"));
  EXPECT_EQ(Bytes(path),
            "[" + ToAnsi(u"曲") + "]\r\n" + ToAnsi(u"名前") + "=" + ToAnsi(u"再生中") + "\r\n");
  EXPECT_EQ(ini.GetText(kOwnPath, kOwnSection, u"名前"), u"再生中");
}

TEST(IniFileWin32Test, DeletingAKeyOrASection) {
  TempFolder temp;
  const auto path = temp.File("del.ini", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
  IniFile ini(WindowsProfile(), path);
  ini.SetSection(u"A");
  ini.SetKey(u"x");
  EXPECT_EQ(ini.Number(), 1);
  // DeleteKey works on the section and key set above, the same pair Number() has just read.
  EXPECT_TRUE(ini.DeleteKey());
  EXPECT_THAT(Lines(path), ElementsAre("[A]", "y=2", "[B]", "z=3"));
  // The section given here wins over the "A" the object still holds, so [A] stays.
  EXPECT_TRUE(ini.DeleteSection({}, u"B"));
  EXPECT_THAT(Lines(path), ElementsAre("[A]", "y=2"));
  // The default -1 differs from the old value 3, so a key that survived would show.
  EXPECT_EQ(ini.GetNumber({}, u"B", u"z", -1), -1);
}

TEST(IniFileWin32Test, TheSettingsFileLiesBesideTheExecutable) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string expected(exe);
  // Searching from the end finds the dot of the extension even when a folder name contains one.
  expected.replace(expected.rfind('.'), std::string::npos, ".ini");
  EXPECT_EQ(ToAnsi(SettingsPath()), expected);
}

}  // namespace
}  // namespace sorane
