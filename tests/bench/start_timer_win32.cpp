// Times how long a program takes from its start until a window of it is on screen, then
// ends it at once (so a player writes none of its files). Prints the milliseconds, or
// "timeout". Not a test; scripts/bench-startup.sh runs it under Wine.
//
//   start_timer.exe PROGRAM.exe [TIMEOUT_S]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/bench/clock_win32.h"

namespace {

struct Search {
  DWORD process;
  bool found;
};

BOOL CALLBACK FindShown(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  if (owner == search->process && IsWindowVisible(hwnd)) {
    search->found = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: start_timer PROGRAM.exe [TIMEOUT_S]\n");
    return 2;
  }
  const double timeout_ms = (argc > 2 ? _wtof(argv[2]) : 60.0) * 1000.0;
  std::wstring program = argv[1];
  std::wstring folder = program.substr(0, program.find_last_of(L"\\/") + 1);
  std::wstring command = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = sorane::bench::NowMs();
  if (!CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
    std::fprintf(stderr, "start_timer: cannot start (error %lu)\n", GetLastError());
    return 1;
  }
  Search search{process.dwProcessId, false};
  double shown = 0;
  while (sorane::bench::NowMs() - start < timeout_ms) {
    EnumWindows(&FindShown, reinterpret_cast<LPARAM>(&search));
    if (search.found) {
      shown = sorane::bench::NowMs();
      break;
    }
    if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;
  }
  // A moment for the program to finish what it does right after showing, then the end.
  Sleep(300);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (!search.found) {
    std::printf("timeout\n");
    return 1;
  }
  std::printf("%.1f\n", shown - start);
  return 0;
}
