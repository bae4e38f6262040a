#include <windows.h>

#include <string>
#include <vector>

#include "core/ansi_win32.h"
#include "core/executable_path_win32.h"
#include "settings/windows_profile.h"

namespace sorane {
namespace {

class Win32Profile final : public ProfileApi {
 public:
  std::u16string GetString(std::u16string_view section, std::u16string_view key,
                           std::u16string_view def, int size, std::u16string_view path) override {
    // The size counts the closing NUL, so 255 leaves room for 254 bytes of text. The returned
    // length is dropped and the buffer goes back whole.
    std::string buffer(static_cast<size_t>(size), '\0');
    GetPrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), ToAnsi(def).c_str(),
                             buffer.data(), static_cast<DWORD>(size), ToAnsi(path).c_str());
    return FromAnsi(buffer);
  }

  std::int32_t GetInt(std::u16string_view section, std::u16string_view key, std::int32_t def,
                      std::u16string_view path) override {
    // The API hands back a UINT; the signed reading is what it means.
    return static_cast<std::int32_t>(GetPrivateProfileIntA(
        ToAnsi(section).c_str(), ToAnsi(key).c_str(), def, ToAnsi(path).c_str()));
  }

  void WriteString(std::u16string_view section, std::optional<std::u16string_view> key,
                   std::optional<std::u16string_view> value, std::u16string_view path) override {
    // An absent value and an empty one look the same in these strings; the optional decides below
    // whether a null pointer is passed. An empty text is therefore written as such and does not
    // delete the key.
    const std::string ansi_key = key ? ToAnsi(*key) : std::string();
    const std::string ansi_value = value ? ToAnsi(*value) : std::string();
    WritePrivateProfileStringA(ToAnsi(section).c_str(), key ? ansi_key.c_str() : nullptr,
                               value ? ansi_value.c_str() : nullptr, ToAnsi(path).c_str());
  }

  // Asked in ANSI like the profile functions: a path they cannot reach does not exist here.
  bool PathExists(std::u16string_view path) override {
    return GetFileAttributesA(ToAnsi(path).c_str()) != INVALID_FILE_ATTRIBUTES;
  }
};

}  // namespace

ProfileApi& WindowsProfile() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static Win32Profile profile;
  return profile;
}

std::u16string SettingsPath() { return PlayerFilePath(u".ini"); }

}  // namespace sorane
