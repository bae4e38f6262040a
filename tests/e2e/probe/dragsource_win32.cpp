// sorane_dragsource: a small window that starts an OLE drag of the files named on its command
// line when the left button is pressed in it, as the shell does when files are dragged from
// a folder window. The end-to-end tests press the button here, move the pointer onto the
// player's playlist and release it there. It reports each stage on stdout, so that a test
// can wait for the drag to have begun and for the target to have taken the files under the
// pointer before it releases the button: "ready" once the window is up, "dragging" when the
// drag begins, "feedback effect=N" whenever the effect under the pointer changes, and
// "drag result=0x... effect=N" once the drag is over.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/ui_playlist/drop_data_win32.h"

namespace {

std::vector<std::u16string> g_paths;

class MouseSource final : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDropSource) {
      *out = this;
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  // Called after every look at the window under the pointer, with what that window would do
  // with the files; only the changes are printed.
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
    if (effect != last_effect_) {
      last_effect_ = effect;
      std::printf("feedback effect=%lu\n", static_cast<unsigned long>(effect));
      std::fflush(stdout);
    }
    return DRAGDROP_S_USEDEFAULTCURSORS;
  }

 private:
  DWORD last_effect_ = DROPEFFECT_NONE;
};

LRESULT CALLBACK SourceProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) {
    sorane::test::DropDataObject data(&g_paths);
    MouseSource source;
    DWORD effect = DROPEFFECT_NONE;
    std::printf("dragging\n");
    std::fflush(stdout);
    const HRESULT result =
        DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, &effect);
    std::printf("drag result=0x%08lx effect=%lu\n", static_cast<unsigned long>(result),
                static_cast<unsigned long>(effect));
    std::fflush(stdout);
    DestroyWindow(hwnd);
    return 0;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: sorane_dragsource X Y PATH...\n");
    return 2;
  }
  for (int i = 3; i < argc; ++i) g_paths.emplace_back(reinterpret_cast<const char16_t*>(argv[i]));
  OleInitialize(nullptr);
  WNDCLASSW wc{};
  wc.lpfnWndProc = &SourceProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_HIGHLIGHT + 1);
  wc.lpszClassName = L"SoraneDragSource";
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"drag source",
                                WS_POPUP | WS_VISIBLE, _wtoi(argv[1]), _wtoi(argv[2]), 60, 60,
                                nullptr, nullptr, wc.hInstance, nullptr);
  if (!window) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  OleUninitialize();
  return 0;
}
