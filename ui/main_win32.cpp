#include <windows.h>
#include <objbase.h>

#include "ui/application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // The player takes no command-line arguments; whatever is passed is ignored.
  OleInitialize(nullptr);  // file drops from the shell arrive through OLE
  int code = 0;
  {
    sorane::Application app;
    code = app.Run();
  }
  OleUninitialize();
  return code;
}
