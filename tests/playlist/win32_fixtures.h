#pragma once
// What the Windows tests of the playlist share: a scratch folder that cleans up after
// itself, file helpers, and the two list boxes the playlist lives in.
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/ansi_win32.h"
#include "ui/playlist/list_box_control_win32.h"
#include "playlist/playlist.h"

namespace sorane::test {

// Makes an owning copy, so the result does not depend on how long the argument lives.
inline std::wstring Wide(const std::u16string& text) { return std::wstring(W(text)); }

// A fresh folder under the temporary folder, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    // Shared by all scratch folders of the process and counted up for each. The process id keeps
    // test programs running at the same time apart: process 1234 gets "sorane-pl-1234-1", then
    // "sorane-pl-1234-2".
    static unsigned serial = 0;
    path_ = reinterpret_cast<const char16_t*>(base);
    // No separator is added, as GetTempPathW returns a path that ends in a backslash.
    path_ += u"sorane-pl-" + Number(GetCurrentProcessId()) + u"-" + Number(++serial);
    CreateDirectoryW(W(path_), nullptr);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { RemoveTree(path_); }

  const std::u16string& path() const { return path_; }
  std::u16string operator/(std::u16string_view name) const {
    return path_ + u"\\" + std::u16string(name);
  }

  // Names in the folder, "." and ".." left out.
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(W(path_ + u"\\*"), &found);
    // A folder that can't be searched gives an empty list, the same as a folder with nothing in
    // it.
    if (find == INVALID_HANDLE_VALUE) return names;
    do {
      std::u16string name = reinterpret_cast<const char16_t*>(found.cFileName);
      if (name != u"." && name != u"..") names.push_back(name);
    } while (FindNextFileW(find, &found));
    FindClose(find);
    return names;
  }

 private:
  // Takes digits from the low end and puts each in front: 405 grows as "5", "05", "405". The loop
  // tests at the end so that 0 gives "0".
  static std::u16string Number(unsigned long n) {
    std::u16string s;
    do {
      s.insert(s.begin(), static_cast<char16_t>(u'0' + n % 10));
      n /= 10;
    } while (n);
    return s;
  }
  // Works depth first, because RemoveDirectoryW takes only an empty folder.
  static void RemoveTree(const std::u16string& folder) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW(W(folder + u"\\*"), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        const std::u16string name = reinterpret_cast<const char16_t*>(found.cFileName);
        // Without this the recursion would enter the same folder again through "." or climb out
        // through "..". The continue still runs FindNextFileW in the loop condition.
        if (name == u"." || name == u"..") continue;
        const std::u16string full = folder + u"\\" + name;
        // DeleteFileW refuses a read-only file, so the attribute is taken off first.
        SetFileAttributesW(W(full), FILE_ATTRIBUTE_NORMAL);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          RemoveTree(full);
        } else {
          DeleteFileW(W(full));
        }
      } while (FindNextFileW(find, &found));
      // An open search handle keeps the folder in use, so it is closed before the folder is
      // removed.
      FindClose(find);
    }
    RemoveDirectoryW(W(folder));
  }

  std::u16string path_;
};

// Replaces a file that is already there. A write that stores fewer bytes than asked counts as
// failure.
inline bool WriteBytes(const std::u16string& path, std::string_view bytes) {
  HANDLE file = CreateFileW(W(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD wrote = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
  CloseHandle(file);
  return ok && wrote == bytes.size();
}

inline std::string ReadBytes(const std::u16string& path) {
  HANDLE file =
      CreateFileW(W(path), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  // Returned whenever the file can't be opened, also when another handle has it open for writing,
  // and so told apart from an empty file.
  if (file == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

// The two lists as the player creates them: the hidden single-selection path list and the
// visible extended-selection name list, in a window that is never shown.
class ListBoxes {
 public:
  ListBoxes()
      : parent_(CreateWindowExW(0, L"STATIC", L"lists", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr)),
        hidden_(MakeList(LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT)),
        visible_(MakeList(WS_VSCROLL | LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                          LBS_HASSTRINGS)),
        paths(hidden_),
        names(visible_),
        playlist(paths, names) {}
  ListBoxes(const ListBoxes&) = delete;
  ListBoxes& operator=(const ListBoxes&) = delete;
  // Destroying the parent destroys its child list boxes too.
  ~ListBoxes() { DestroyWindow(parent_); }

  HWND parent() const { return parent_; }
  HWND hidden() const { return hidden_; }
  HWND visible() const { return visible_; }

  std::vector<std::u16string> Paths() const { return Items(paths); }
  std::vector<std::u16string> Names() const { return Items(names); }

 private:
  HWND MakeList(DWORD style) {
    return CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 200, 200,
                           parent_, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // Reads through the control rather than by window messages, so a test sees the entries as the
  // playlist does.
  static std::vector<std::u16string> Items(const ListControl& list) {
    std::vector<std::u16string> items;
    for (std::int16_t i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
  }

  HWND parent_;
  HWND hidden_;
  HWND visible_;

 public:
  // Declared after the handles because members are initialized in declaration order: parent, list
  // boxes, controls, then the playlist on top of them.
  ListBoxControl paths;
  ListBoxControl names;
  Playlist playlist;
};

}  // namespace sorane::test
