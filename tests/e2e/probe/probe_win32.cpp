// sorane_probe: reads the player's windows the way a screen reader or UI automation does
// (window texts, places, visibility, list items) and sends window messages, so that the
// end-to-end tests can check what a user would see. Prints UTF-8, one fact per line.
// The tests name the player's windows and controls ("main play"); the numbers come from the
// program's own table, and a name the probe does not know ends it with status 2.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ui/windows/control_ids.h"

namespace {

namespace ids = sorane::ids;

// The player's windows by the tests' names, found by the classes the program gives them.
struct PlayerWindow {
  std::string_view name;
  std::string_view window_class;
};
constexpr PlayerWindow kPlayerWindows[] = {{"main", "SoraneForm1"},
                                           {"playlist", "SoraneForm2"},
                                           {"options", "SoraneForm3"},
                                           {"holder", "SoraneForm4"}};

constexpr const PlayerWindow* PlayerWindowNamed(std::string_view name) {
  for (const PlayerWindow& window : kPlayerWindows) {
    if (window.name == name) return &window;
  }
  return nullptr;
}

constexpr const ids::NamedControl* NamedControl(std::string_view window, std::string_view name) {
  for (const ids::NamedControl& control : ids::kNamedControls) {
    if (control.window == window && control.name == name) return &control;
  }
  return nullptr;
}

// A name that stood twice would press whichever comes first; a window the probe cannot find
// would make its controls unreachable.
constexpr bool EachControlOnceInAWindowTheProbeFinds() {
  for (const ids::NamedControl& control : ids::kNamedControls) {
    if (!PlayerWindowNamed(control.window)) return false;
    if (NamedControl(control.window, control.name) != &control) return false;
  }
  return true;
}
static_assert(EachControlOnceInAWindowTheProbeFinds());

// The tests' name of the control with that id in that window, "-" for one the table lacks.
const char* ControlName(std::string_view window, int id) {
  for (const ids::NamedControl& control : ids::kNamedControls) {
    if (control.window == window && control.id == id) return control.name;
  }
  return "-";
}

std::string Utf8(const wchar_t* text, int length = -1) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string out(bytes > 0 ? bytes : 0, '\0');
  if (bytes > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), bytes, nullptr, nullptr);
  if (length == -1 && !out.empty()) out.pop_back();
  return out;
}

std::wstring Wide(const char* utf8) {
  const int chars = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
  std::wstring out(chars > 0 ? chars : 0, L'\0');
  if (chars > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, -1, out.data(), chars);
  if (!out.empty()) out.pop_back();
  return out;
}

std::string TextOf(HWND hwnd) {
  wchar_t buffer[4096] = {};
  // WM_GETTEXT rather than GetWindowText, which does not read other processes' controls.
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      2000, nullptr);
  std::string text = Utf8(buffer);
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string ClassOf(HWND hwnd) {
  wchar_t buffer[256] = {};
  GetClassNameW(hwnd, buffer, 256);
  return Utf8(buffer);
}

// A child of one of the player's windows (`window` its name) also gets its name in the table.
void PrintWindow(const char* kind, HWND hwnd, const char* window = nullptr) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int id = GetDlgCtrlID(hwnd);
  const std::string name = window ? std::string(" name=") + ControlName(window, id) : "";
  std::printf("%s id=%d%s class=%s visible=%d rect=%ld,%ld,%ld,%ld text=%s\n", kind, id,
              name.c_str(), ClassOf(hwnd).c_str(), IsWindowVisible(hwnd) ? 1 : 0, r.left, r.top,
              r.right, r.bottom, TextOf(hwnd).c_str());
}

BOOL CALLBACK FindMessageBox(HWND hwnd, LPARAM out) {
  if (ClassOf(hwnd) == "#32770" && IsWindowVisible(hwnd)) {
    *reinterpret_cast<HWND*>(out) = hwnd;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK PrintTopLevel(HWND hwnd, LPARAM) {
  if (IsWindowVisible(hwnd) || ClassOf(hwnd).rfind("SoraneForm", 0) == 0) PrintWindow("top", hwnd);
  return TRUE;
}

// A player window by its name, or with "msgbox" the first visible message box (or other
// dialog box). The caller has made sure the name is one of those.
HWND Find(std::string_view name) {
  if (const PlayerWindow* window = PlayerWindowNamed(name)) {
    return FindWindowW(Wide(std::string(window->window_class).c_str()).c_str(), nullptr);
  }
  HWND found = nullptr;
  EnumWindows(&FindMessageBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The control the tests name in one of the player's windows. A name the table lacks ends
// the probe with status 2, a control the window does not have with status 1: either way it
// says so, and nothing is sent to some other control.
HWND Control(HWND target, const char* window, const char* name) {
  const ids::NamedControl* control = NamedControl(window, name);
  if (!control) {
    std::printf("unknown control %s %s\n", window, name);
    std::exit(2);
  }
  HWND found = GetDlgItem(target, control->id);
  if (!found) {
    std::printf("missing control %s %s\n", window, name);
    std::exit(1);
  }
  return found;
}

// Every control of the table, looked for in its window of the running player: one line
// each; false when any is not a child of its window.
bool PrintNamedControls() {
  bool all = true;
  for (const ids::NamedControl& control : ids::kNamedControls) {
    HWND window = Find(control.window);
    HWND found = window ? GetDlgItem(window, control.id) : nullptr;
    std::printf("%s %s id=%d %s\n", control.window, control.name, control.id,
                found ? ("class=" + ClassOf(found)).c_str() : "missing");
    all = all && found;
  }
  return all;
}

// A stand-in for a shell that has just (re)started its notification area: a window of the
// class programs look for, announced with the "TaskbarCreated" broadcast. It prints every
// icon request it receives. The request arrives in Wine's own packed form of
// NOTIFYICONDATA, which begins with the owner window, the id, the flags and the callback
// message, followed by the tip as 128 UTF-16 characters.
struct PackedNotifyIcon {
  LONG hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  WCHAR szTip[128];
};

LRESULT CALLBACK ShellProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
    if (data->cbData >= sizeof(PackedNotifyIcon)) {
      const auto* icon = static_cast<const PackedNotifyIcon*>(data->lpData);
      HWND owner = reinterpret_cast<HWND>(static_cast<LONG_PTR>(icon->hWnd));
      WCHAR tip[129] = {};
      std::memcpy(tip, icon->szTip, sizeof(icon->szTip));
      // The owner's class is empty once the window is gone.
      std::printf("notify message=%lu window=%#lx owner=%s uid=%u flags=%u callback=%u tip=%s\n",
                  static_cast<unsigned long>(data->dwData), static_cast<unsigned long>(icon->hWnd),
                  ClassOf(owner).c_str(), icon->uID, icon->uFlags, icon->uCallbackMessage,
                  Utf8(tip).c_str());
      std::fflush(stdout);
    }
    return TRUE;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

int FakeShell(double seconds) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = &ShellProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"Shell_TrayWnd";
  if (!RegisterClassW(&wc)) return 1;
  HWND tray = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1,
                              nullptr, nullptr, wc.hInstance, nullptr);
  if (!tray) return 1;
  std::printf("shell ready first=%d\n", FindWindowW(L"Shell_TrayWnd", nullptr) == tray ? 1 : 0);
  std::fflush(stdout);
  SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
  MSG msg;
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  DestroyWindow(tray);
  return 0;
}

// The version resource of a file as Explorer's Properties read it: the fixed numbers, the
// language and code page of the first string table, and its strings.
int PrintVersion(const wchar_t* file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file, &ignored);
  if (size == 0) {
    std::printf("no version resource\n");
    return 1;
  }
  std::vector<char> data(size);
  if (!GetFileVersionInfoW(file, 0, size, data.data())) return 1;
  void* value = nullptr;
  UINT length = 0;
  if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    std::printf("fixed file=%u.%u.%u.%u product=%u.%u.%u.%u\n", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                LOWORD(fixed->dwFileVersionLS), HIWORD(fixed->dwProductVersionMS),
                LOWORD(fixed->dwProductVersionMS), HIWORD(fixed->dwProductVersionLS),
                LOWORD(fixed->dwProductVersionLS));
  }
  if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < 4) {
    std::printf("no translation\n");
    return 1;
  }
  const WORD* translation = static_cast<const WORD*>(value);
  wchar_t block[64];
  wsprintfW(block, L"\\StringFileInfo\\%04x%04x\\", translation[0], translation[1]);
  std::printf("translation=%04x %04x\n", translation[0], translation[1]);
  for (const wchar_t* name :
       {L"ProductName", L"ProductVersion", L"FileVersion", L"FileDescription", L"OriginalFilename",
        L"InternalName", L"LegalCopyright", L"CompanyName"}) {
    const std::wstring query = std::wstring(block) + name;
    if (VerQueryValueW(data.data(), query.c_str(), &value, &length) && length > 0) {
      std::printf("%s=%s\n", Utf8(name).c_str(), Utf8(static_cast<const wchar_t*>(value)).c_str());
    }
  }
  return 0;
}

struct IconGroupEntry {
  BYTE width, height, colours, reserved;
  WORD planes, bits;
  DWORD bytes;
  WORD id;
};

BOOL CALLBACK PrintIconGroup(HMODULE module, LPCWSTR, LPWSTR name, LONG_PTR) {
  HRSRC found = FindResourceW(module, name, RT_GROUP_ICON);
  const auto* group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  if (!group) return TRUE;
  const WORD count = *reinterpret_cast<const WORD*>(group + 4);
  if (IS_INTRESOURCE(name)) {
    std::printf("icon group=%u images=", static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
  } else {
    std::printf("icon group=%s images=", Utf8(name).c_str());
  }
  for (WORD i = 0; i < count; ++i) {
    IconGroupEntry entry;
    std::memcpy(&entry, group + 6 + i * 14, 14);
    std::printf("%s%dx%d@%u", i ? "," : "", entry.width ? entry.width : 256,
                entry.height ? entry.height : 256, entry.bits);
  }
  std::printf("\n");
  return TRUE;
}

// The application manifest the loader reads (resource 1 of type 24) and the icon groups in
// the order Explorer looks at them: the first is the file's icon.
int PrintResources(const wchar_t* file) {
  HMODULE module = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) {
    std::printf("cannot load\n");
    return 1;
  }
  if (HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
    const DWORD size = SizeofResource(module, manifest);
    const char* text = static_cast<const char*>(LockResource(LoadResource(module, manifest)));
    std::printf("manifest bytes=%lu\n%.*s\n", size, static_cast<int>(size), text);
  } else {
    std::printf("no manifest\n");
  }
  EnumResourceNamesW(module, RT_GROUP_ICON, &PrintIconGroup, 0);
  FreeLibrary(module);
  return 0;
}

// The first visible top-level window of the thread that owns `window`, itself when shown: a
// hidden window is never painted, and the player may show only some of its windows.
BOOL CALLBACK FindShown(HWND hwnd, LPARAM out) {
  if (!IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<HWND*>(out) = hwnd;
  return FALSE;
}

HWND ShownWindowOfThread(HWND window) {
  if (IsWindowVisible(window)) return window;
  HWND shown = nullptr;
  EnumThreadWindows(GetWindowThreadProcessId(window, nullptr), &FindShown,
                    reinterpret_cast<LPARAM>(&shown));
  return shown ? shown : window;
}

// Proves that the input already queued for the window's thread has been handled. A thread
// takes its messages in a fixed order: sent, posted, input, then WM_PAINT; so once a repaint
// asked for now has been painted, every input message queued before it has been taken and
// dispatched. It is done twice: input that Wine reads from the X connection only when the
// thread next waits, after the first paint, is queued before the second. The WM_NULL round
// trip then shows the thread is back in its message loop.
bool Settle(HWND target, double seconds) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
  HWND shown = ShownWindowOfThread(target);
  for (int round = 0; round < 2; ++round) {
    RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    while (GetUpdateRect(shown, nullptr, FALSE)) {
      if (static_cast<LONG>(end - GetTickCount()) <= 0 || !IsWindow(shown)) return false;
      Sleep(5);
    }
    Sleep(20);
  }
  DWORD_PTR ignored = 0;
  const LONG left = static_cast<LONG>(end - GetTickCount());
  return SendMessageTimeoutW(target, WM_NULL, 0, 0, SMTO_NORMAL, left > 0 ? left : 1, &ignored) !=
         0;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: sorane_probe windows | controls | window WINDOW | children WINDOW |\n"
      "       list WINDOW CONTROL | send WINDOW MSG WPARAM LPARAM |\n"
      "       post WINDOW MSG WPARAM LPARAM | click WINDOW CONTROL | state WINDOW |\n"
      "       menumode WINDOW | focus WINDOW | checkbox WINDOW CONTROL | select WINDOW CONTROL INDEX... |\n"
      "       rect WINDOW CONTROL | itemrect WINDOW CONTROL INDEX | show WINDOW 0|1 |\n"
      "       settle WINDOW [SECONDS] | texts WINDOW CONTROL... | shell SECONDS |\n"
      "       version FILE | resources FILE | dpichanged WINDOW DPI LEFT TOP RIGHT BOTTOM\n"
      "WINDOW: main, playlist, options, holder or msgbox; CONTROL: a name of ui/windows/control_ids.h\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  if (command == "windows") {
    EnumWindows(&PrintTopLevel, 0);
    return 0;
  }
  if (command == "shell" && argc >= 3) return FakeShell(std::atof(argv[2]));
  if (command == "version" && argc >= 3) return PrintVersion(Wide(argv[2]).c_str());
  if (command == "resources" && argc >= 3) return PrintResources(Wide(argv[2]).c_str());
  if (command == "controls") return PrintNamedControls() ? 0 : 1;
  if (argc < 3) return Usage();
  const char* window = argv[2];
  if (!PlayerWindowNamed(window) && std::strcmp(window, "msgbox") != 0) {
    std::printf("unknown window %s\n", window);
    return 2;
  }
  HWND target = Find(window);
  if (!target) {
    std::printf("missing %s\n", window);
    return 1;
  }
  if (command == "window") {
    PrintWindow("top", target);
    return 0;
  }
  if (command == "settle") {
    const bool settled = Settle(target, argc >= 4 ? std::atof(argv[3]) : 10);
    std::printf("%s\n", settled ? "settled" : "unsettled");
    return settled ? 0 : 1;
  }
  if (command == "state") {
    // Whether the window is shown, kept on top of the others, and the foreground window.
    std::printf("visible=%d topmost=%d foreground=%d\n", IsWindowVisible(target) ? 1 : 0,
                (GetWindowLongW(target, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0,
                GetForegroundWindow() == target ? 1 : 0);
    return 0;
  }
  if (command == "menumode") {
    // Whether the named window's thread is tracking a menu: it has taken the mouse, so that
    // a click anywhere reaches the menu. The menu shows before it does.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const bool tracking = GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &info) &&
                          (info.flags & GUI_INMENUMODE) != 0 && info.hwndCapture != nullptr;
    std::printf("menumode=%d\n", tracking ? 1 : 0);
    return 0;
  }
  if (command == "focus") {
    // The window with the keyboard focus in the thread of the named window, as an
    // accessibility tool finds it: its top-level window (by class, and the player's by its
    // name), id and name, class and text.
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(target, nullptr), &info) || !info.hwndFocus) {
      std::printf("focus none\n");
      return 0;
    }
    HWND focus = info.hwndFocus;
    const std::string root = ClassOf(GetAncestor(focus, GA_ROOT));
    const char* root_name = "-";
    for (const PlayerWindow& player : kPlayerWindows) {
      if (player.window_class == root) root_name = player.name.data();
    }
    const int id = GetParent(focus) ? GetDlgCtrlID(focus) : 0;
    std::printf("focus root=%s window=%s id=%d name=%s class=%s text=%s\n", root.c_str(),
                root_name, id, ControlName(root_name, id), ClassOf(focus).c_str(),
                TextOf(focus).c_str());
    return 0;
  }
  if (command == "checkbox" && argc >= 4) {
    const LRESULT state = SendMessageW(Control(target, window, argv[3]), BM_GETCHECK, 0, 0);
    std::printf("checked=%ld\n", static_cast<long>(state));
    return 0;
  }
  if (command == "select" && argc >= 4) {
    // Selects exactly the listed items of a multiple-selection list box.
    HWND list = Control(target, window, argv[3]);
    SendMessageW(list, LB_SETSEL, FALSE, -1);
    for (int i = 4; i < argc; ++i) SendMessageW(list, LB_SETSEL, TRUE, std::atoi(argv[i]));
    return 0;
  }
  if (command == "rect" && argc >= 4) {
    RECT r{};
    GetWindowRect(Control(target, window, argv[3]), &r);
    std::printf("rect=%ld,%ld,%ld,%ld\n", r.left, r.top, r.right, r.bottom);
    return 0;
  }
  if (command == "itemrect" && argc >= 5) {
    // Where an item of a list box is on screen, as UI automation finds it; an item scrolled
    // out of sight is brought into view first, as a user would scroll to it.
    HWND list = Control(target, window, argv[3]);
    const int index = std::atoi(argv[4]);
    RECT item{}, client{};
    GetClientRect(list, &client);
    if (SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
      return 1;
    if (item.top < client.top || item.bottom > client.bottom) {
      SendMessageW(list, LB_SETTOPINDEX, index, 0);
      SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    }
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
    std::printf("rect=%ld,%ld,%ld,%ld\n", item.left, item.top, item.right, item.bottom);
    return 0;
  }
  if (command == "show" && argc >= 4) {
    ShowWindowAsync(target, std::atoi(argv[3]) ? SW_SHOWNA : SW_HIDE);
    return 0;
  }
  if (command == "texts" && argc >= 4) {
    // The texts of several controls, tab-separated, as they stood together at one moment:
    // the window's thread may change one between two reads, so they are read again until
    // two passes agree.
    std::string before, now;
    for (int pass = 0; pass < 50; ++pass) {
      now.clear();
      for (int i = 3; i < argc; ++i) {
        if (i > 3) now += '\t';
        now += TextOf(Control(target, window, argv[i]));
      }
      if (pass > 0 && now == before) break;
      before = now;
    }
    std::printf("%s\n", now.c_str());
    return 0;
  }
  if (command == "children") {
    PrintWindow("top", target);
    const char* player = PlayerWindowNamed(window) ? window : nullptr;
    for (HWND child = GetWindow(target, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      PrintWindow("child", child, player);  // in stacking order, front first
    }
    return 0;
  }
  if (command == "list" && argc >= 4) {
    HWND list = Control(target, window, argv[3]);
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    std::printf("count=%ld\n", static_cast<long>(count));
    for (LRESULT i = 0; i < count; ++i) {
      std::vector<wchar_t> item(SendMessageW(list, LB_GETTEXTLEN, i, 0) + 1);
      SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
      std::printf("item %ld selected=%d %s\n", static_cast<long>(i),
                  SendMessageW(list, LB_GETSEL, i, 0) > 0 ? 1 : 0, Utf8(item.data()).c_str());
    }
    return 0;
  }
  if ((command == "send" || command == "post") && argc >= 6) {
    const UINT message = static_cast<UINT>(std::strtoul(argv[3], nullptr, 0));
    const WPARAM wparam = static_cast<WPARAM>(std::strtoul(argv[4], nullptr, 0));
    const LPARAM lparam = static_cast<LPARAM>(std::strtol(argv[5], nullptr, 0));
    if (command == "post") return PostMessageW(target, message, wparam, lparam) ? 0 : 1;
    DWORD_PTR result = 0;
    SendMessageTimeoutW(target, message, wparam, lparam, SMTO_NORMAL, 20000, &result);
    std::printf("result=%ld\n", static_cast<long>(result));
    return 0;
  }
  if (command == "dpichanged" && argc >= 8) {
    // What Windows sends a window moved onto a monitor of another scale: the new scale and
    // the place it suggests, a rectangle that must lie in the receiving process.
    const int dpi = std::atoi(argv[3]);
    const RECT suggested{std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                         std::atoi(argv[7])};
    DWORD pid = 0;
    GetWindowThreadProcessId(target, &pid);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, pid);
    if (!process) return 1;
    void* remote = VirtualAllocEx(process, nullptr, sizeof(suggested), MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    int code = 1;
    if (remote && WriteProcessMemory(process, remote, &suggested, sizeof(suggested), nullptr)) {
      DWORD_PTR result = 0;
      if (SendMessageTimeoutW(target, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                              reinterpret_cast<LPARAM>(remote), SMTO_NORMAL, 20000, &result)) {
        code = 0;
      }
    }
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return code;
  }
  if (command == "click" && argc >= 4) {
    PostMessageW(Control(target, window, argv[3]), BM_CLICK, 0, 0);
    return 0;
  }
  return Usage();
}
