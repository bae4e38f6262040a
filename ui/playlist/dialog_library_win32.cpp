#include "ui/playlist/dialog_library_win32.h"

namespace sorane {
namespace {

using DialogFunction = BOOL(WINAPI*)(LPOPENFILENAMEW);

HMODULE LoadDialogLibrary() {
  // By its full path in the system folder, so that no file of that name beside the player
  // or in the current folder is ever taken instead (LOAD_LIBRARY_SEARCH_SYSTEM32 would say
  // the same, but Vista and an unpatched 7 refuse the flag).
  wchar_t path[MAX_PATH + 16];
  const UINT length = GetSystemDirectoryW(path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  lstrcpyW(path + length, L"\\comdlg32.dll");
  return LoadLibraryW(path);
}

DialogFunction DialogEntry(const char* name) {
  // Loaded once and kept for the rest of the run, as a linked library would be.
  static const HMODULE library = LoadDialogLibrary();
  if (!library) return nullptr;
  return reinterpret_cast<DialogFunction>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

BOOL WINAPI ShowOpenFileDialog(LPOPENFILENAMEW record) {
  static const DialogFunction dialog = DialogEntry("GetOpenFileNameW");
  return dialog ? dialog(record) : FALSE;
}

BOOL WINAPI ShowSaveFileDialog(LPOPENFILENAMEW record) {
  static const DialogFunction dialog = DialogEntry("GetSaveFileNameW");
  return dialog ? dialog(record) : FALSE;
}

}  // namespace sorane
