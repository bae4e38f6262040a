#pragma once
// The four platform operations an INI file is read and written with, in the program's own
// UTF-16 text. The Windows implementation (profile_win32.cpp) converts to the ANSI code page
// around each call to the profile functions; tests plug in a file of their own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sorane {

class ProfileApi {
 public:
  virtual ~ProfileApi() = default;

  // GetPrivateProfileStringA into a buffer of `size` bytes that starts out as NULs. The
  // whole buffer comes back, converted from ANSI, NULs included: finding the end of the
  // value is the caller's business.
  virtual std::u16string GetString(std::u16string_view section, std::u16string_view key,
                                   std::u16string_view def, int size, std::u16string_view path) = 0;

  // GetPrivateProfileIntA: the signed number at the start of the value, `def` when the key
  // or the file is missing.
  virtual std::int32_t GetInt(std::u16string_view section, std::u16string_view key,
                              std::int32_t def, std::u16string_view path) = 0;

  // WritePrivateProfileStringA: no value deletes the key, no key deletes the section.
  virtual void WriteString(std::u16string_view section, std::optional<std::u16string_view> key,
                           std::optional<std::u16string_view> value, std::u16string_view path) = 0;

  // True when the attributes of the path can be read (an existing file or folder).
  virtual bool PathExists(std::u16string_view path) = 0;
};

}  // namespace sorane
