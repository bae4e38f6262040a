// Figures for the playlist with real list boxes, each beside the floor measured in the same
// run: reading the list file and testing every path for existence, with no list at all.
// Not a test; scripts/bench-playlist.sh builds and runs it under Wine.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/ansi_win32.h"
#include "playlist/adders.h"
#include "ui/playlist/drop_target_win32.h"
#include "playlist/file_existence_win32.h"
#include "playlist/file_streams_win32.h"
#include "ui/playlist/list_box_control_win32.h"
#include "playlist/list_files_win32.h"
#include "playlist/playlist.h"
#include "tests/bench/clock_win32.h"
#include "tests/ui_playlist/drop_data_win32.h"

namespace sorane {
namespace {

constexpr int kTracks = Playlist::kCapacity;
constexpr int kRounds = 3;

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::u16string Number(int n, int width) {
  std::u16string s;
  for (int i = 0; i < width; ++i, n /= 10)
    s.insert(s.begin(), static_cast<char16_t>(u'0' + n % 10));
  return s;
}

// 32,767 empty tracks in one folder, a third of them with Japanese names. The script makes
// them beforehand: Wine looks up a new name by reading the whole folder, so creating them
// here takes minutes.
std::vector<std::u16string> MakeTracks(const std::u16string& folder) {
  CreateDirectoryW(W(folder), nullptr);
  std::vector<std::u16string> tracks;
  for (int i = 0; i < kTracks; ++i) {
    const std::u16string stem = i % 3 == 0 ? u"表示 ソフト " : u"Artist - Title ";
    tracks.push_back(folder + u"\\" + stem + Number(i, 5) + u".mp3");
    if (GetFileAttributesW(W(tracks.back())) != INVALID_FILE_ATTRIBUTES) continue;
    HANDLE file = CreateFileW(W(tracks.back()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  }
  return tracks;
}

// The floor: the same file read the same way and every path tested, nothing kept.
int Floor(const std::u16string& list) {
  FileReader source(list);
  LineReader reader(source);
  std::string line;
  int existing = 0;
  while (reader.Next(line) == LineReader::Result::kLine && !line.empty()) {
    if (TestFileExists(FromAnsi(line)) == Existence::kExists) ++existing;
  }
  return existing;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Lists {
  Lists() {
    // The visible list stands on screen as in the playlist window; the hidden one never is.
    frame = CreateWindowExW(0, L"STATIC", L"bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 240,
                            300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    holder = CreateWindowExW(0, L"STATIC", L"holder", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    visible = CreateWindowExW(0, L"LISTBOX", L"",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_EXTENDEDSEL |
                                  LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS,
                              8, 8, 200, 250, frame, nullptr, GetModuleHandleW(nullptr), nullptr);
    hidden = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                             0, 0, 100, 100, holder, nullptr, GetModuleHandleW(nullptr), nullptr);
    Pump();
  }
  ~Lists() {
    DestroyWindow(frame);
    DestroyWindow(holder);
  }
  HWND frame, holder, visible, hidden;
};

}  // namespace
}  // namespace sorane

// Optional argument: the folder to work in (its "tracks" folder may already hold the files).
int main() {
  using namespace sorane;
  std::u16string base;
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argc > 1) {
    base = reinterpret_cast<const char16_t*>(argv[1]);
  } else {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    base = std::u16string(reinterpret_cast<const char16_t*>(temp)) + u"sorane-bench";
  }
  LocalFree(argv);
  CreateDirectoryW(W(base), nullptr);
  double t0 = bench::NowMs();
  const std::vector<std::u16string> tracks = MakeTracks(base + u"\\tracks");
  std::printf("setup: %d track files ready in %.0f ms (code page %u)\n", kTracks,
              bench::NowMs() - t0, GetACP());
  std::fflush(stdout);

  Lists windows;
  ListBoxControl paths(windows.hidden), names(windows.visible);
  Playlist playlist(paths, names);

  const std::u16string list = base + u"\\full.lst";
  const std::u16string written = base + u"\\written.lst";
  AddDroppedPaths(playlist, tracks, &AnsiReachablePath);
  if (!WriteListFile(list, playlist)) {
    std::printf("could not write %s\n", ToAnsi(list).c_str());
    return 1;
  }
  playlist.Clear();
  HGLOBAL drop = test::MakeHdrop(tracks);

  const char* const what[] = {"read the list file", "write the list file",
                              "append the dropped files", "remove every other entry"};
  std::vector<double> times[4], floors;
  bool ok = true;
  const auto timed = [&](int row, const std::function<void()>& step) {
    const double start = bench::NowMs();
    step();
    UpdateWindow(windows.visible);  // the list as the user sees it
    times[row].push_back(bench::NowMs() - start);
    Pump();
  };

  // One floor per round, beside the four steps of that round.
  for (int round = 0; round < kRounds; ++round) {
    playlist.Clear();
    Pump();
    const double start = bench::NowMs();
    ok &= Floor(list) == kTracks;
    floors.push_back(bench::NowMs() - start);

    timed(0, [&] { LoadListFile(list, playlist); });
    ok &= playlist.Count() == kTracks && playlist.PathCount() == kTracks;

    timed(1, [&] { ok &= WriteListFile(written, playlist); });

    playlist.Clear();
    Pump();
    timed(2, [&] { AddDroppedFiles(static_cast<HDROP>(drop), playlist); });
    ok &= playlist.Count() == kTracks;

    names.BeginUpdate();
    for (int i = 1; i < kTracks; i += 2) SendMessageW(windows.visible, LB_SETSEL, TRUE, i);
    SendMessageW(windows.visible, LB_SETCARETINDEX, 1, FALSE);
    names.EndUpdate();
    Pump();
    timed(3, [&] { playlist.RemoveSelected(); });
    ok &= playlist.Count() == (kTracks + 1) / 2 && playlist.PathCount() == (kTracks + 1) / 2 &&
          playlist.Name(1) == names.List(1);
  }
  GlobalFree(drop);

  std::printf("%d entries, median of %d rounds\n", kTracks, kRounds);
  const double floor_time = Median(floors);
  std::printf("floor: reading the file and testing every path, no list: %.1f ms\n", floor_time);
  std::printf("%-26s %10s %7s\n", "", "ms", "ratio");
  for (int row = 0; row < 4; ++row) {
    const double time = Median(times[row]);
    std::printf("%-26s %10.1f %6.2fx\n", what[row], time, time / floor_time);
  }
  std::fflush(stdout);
  if (!ok) std::printf("CHECK FAILED: a step did not give the expected playlist\n");
  return ok ? 0 : 1;
}
