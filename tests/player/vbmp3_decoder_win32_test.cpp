// The decoder port over VBMP3.dll as the player loads it: the library from the executable's
// folder, and without it a player that has lost only its sound.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ansi_win32.h"
#include "core/executable_path_win32.h"
#include "core/handles_win32.h"
#include "decoder/track_record.h"
#include "player/vbmp3_decoder.h"
#include "tests/playlist/win32_fixtures.h"

namespace sorane {
namespace {

using test::ScratchFolder;

// Made by tests/decoder/make-media.sh beside the decoder's tests (the decoder_media fixture):
// 3 s long, its title "Hello World" in an ID3v2 tag. Relative to the test's working folder.
constexpr char16_t kTrack[] = u"..\\decoder\\media\\v2title.mp3";

bool LibraryBesideExecutable() {
  return GetFileAttributesW(W(BesideExecutable(u"VBMP3.dll"))) != INVALID_FILE_ATTRIBUTES;
}

// What the copy wrote. Read sharing the file with writers: the copy's handle to it can still
// be open for a moment after the copy is signalled as ended (seen under Wine when the copy
// had loaded the library).
std::string ReadLog(const std::u16string& path) {
  UniqueFile file(CreateFileW(W(path), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr));
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (file && ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
    text.append(buffer, got);
  return text;
}

struct CopyRun {
  DWORD exit_code = ~DWORD{0};
  std::string output;
};

// Runs a copy of this test program from `folder`, only the test named, in the same working
// folder. The folder of the real library is put first on the copy's search path, where a
// loader that searched would find it.
CopyRun RunCopyIn(const ScratchFolder& folder, const std::u16string& test_name) {
  CopyRun run;
  const std::u16string copy = folder / u"alone.exe";
  const std::u16string log = folder / u"output.txt";
  if (!CopyFileW(W(ExecutablePath()), W(copy), TRUE)) {
    ADD_FAILURE() << "cannot copy the test program";
    return run;
  }
  {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    UniqueFile output(CreateFileW(W(log), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_TRUE(output);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output.get();
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);

    // The search path is the process's own: set for the copy to inherit, then put back.
    std::vector<wchar_t> old_path(GetEnvironmentVariableW(L"PATH", nullptr, 0) + 1, L'\0');
    const bool had_path =
        GetEnvironmentVariableW(L"PATH", old_path.data(), static_cast<DWORD>(old_path.size())) > 0;
    SetEnvironmentVariableW(L"PATH", W(BesideExecutable(u"") + u";" +
                                       reinterpret_cast<const char16_t*>(old_path.data())));
    std::u16string command = u"\"" + copy + u"\" --gtest_color=no --gtest_filter=" + test_name;
    PROCESS_INFORMATION started{};
    const bool ran = CreateProcessW(W(copy), reinterpret_cast<wchar_t*>(command.data()), nullptr,
                                    nullptr, TRUE, 0, nullptr, nullptr, &startup, &started);
    SetEnvironmentVariableW(L"PATH", had_path ? old_path.data() : nullptr);
    if (!ran) {
      ADD_FAILURE() << "cannot start the copy";
      return run;
    }
    const UniqueKernelHandle process(started.hProcess), thread(started.hThread);
    EXPECT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
    GetExitCodeProcess(process.get(), &run.exit_code);
  }
  run.output = ReadLog(log);
  return run;
}

TEST(Vbmp3DecoderTest, WithoutTheLibraryEveryCallIsSafeAndNothingPlays) {
  if (LibraryBesideExecutable()) {
    // The real library lies beside this test, as it does beside the player: the checks
    // below run in a copy of the test that has a folder to itself.
    ScratchFolder folder;
    const CopyRun run =
        RunCopyIn(folder, u"Vbmp3DecoderTest.WithoutTheLibraryEveryCallIsSafeAndNothingPlays");
    const bool passed =
        run.exit_code == 0 && run.output.find("[  PASSED  ] 1 test.") != std::string::npos;
    EXPECT_TRUE(passed) << "the copy's exit code " << run.exit_code << ":\n" << run.output;
    return;
  }
  Vbmp3Decoder decoder;
  EXPECT_FALSE(decoder.Load());
  decoder.Start();
  Decoder::Opened info{u"untouched", 7};
  EXPECT_FALSE(decoder.Open(kTrack, info));  // a real track, and nothing to open it with
  EXPECT_EQ(info.title, u"untouched");
  EXPECT_EQ(info.total_seconds, 7);
  decoder.Play();
  std::int32_t pos = 0;
  EXPECT_EQ(decoder.GetState(pos), vbmp3::kStateIdle);
  decoder.Stop();
  decoder.Close();
  EXPECT_EQ(decoder.GetState(pos), vbmp3::kStateIdle);
  decoder.Finish();
}

TEST(Vbmp3DecoderTest, LoadsTheLibraryBesideTheExecutableAndPlaysATrack) {
  ASSERT_TRUE(LibraryBesideExecutable()) << "VBMP3.dll is built beside the test";
  Vbmp3Decoder decoder;
  ASSERT_TRUE(decoder.Load());
  decoder.Start();
  Decoder::Opened info;
  ASSERT_TRUE(decoder.Open(kTrack, info));
  // The whole field, converted with its NUL padding for the title rule to cut.
  std::u16string title = u"Hello World";
  title.resize(sizeof(vbmp3::TrackRecord::title), u'\0');
  EXPECT_EQ(info.title, title);
  EXPECT_EQ(info.total_seconds, 3);
  decoder.Play();
  std::int32_t pos = -1;
  EXPECT_EQ(decoder.GetState(pos), vbmp3::kStatePlaying);
  EXPECT_GE(pos, 0);
  EXPECT_LE(pos, 3);
  decoder.Stop();
  pos = -1;
  EXPECT_EQ(decoder.GetState(pos), vbmp3::kStateIdle);
  EXPECT_EQ(pos, 0);
  decoder.Close();
  decoder.Play();  // closed: nothing left to play
  EXPECT_EQ(decoder.GetState(pos), vbmp3::kStateIdle);
  decoder.Finish();
}

}  // namespace
}  // namespace sorane
