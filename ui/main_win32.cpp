#include <windows.h>
#include <objbase.h>

#include "core/system_entry.h"
#include "ui/windows/application_win32.h"

namespace {

// The exit code of a run that could not go on, as when the windows cannot be made.
constexpr int kFailedRun = 1;

// OLE for the whole run: file drops from the shell arrive through it. It is let go after
// the application, whichever way the run ends.
class OleSession {
 public:
  OleSession() { OleInitialize(nullptr); }
  ~OleSession() { OleUninitialize(); }
  OleSession(const OleSession&) = delete;
  OleSession& operator=(const OleSession&) = delete;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The player takes no command-line arguments; whatever is passed is ignored.
  return sorane::GuardedEntry(kFailedRun, [] {
    const OleSession ole;
    sorane::Application app;
    return app.Run();
  });
}
