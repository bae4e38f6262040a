#pragma once
// IniFile: a small accessor for one INI file. Each object serves one batch of reads or
// writes and is dropped right after; it holds a current path, section and key, and the
// value last read or written. Empty path, section or key arguments stand for the object's
// own; the player only ever names the key.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_value.h"
#include "settings/profile_api.h"

namespace sorane {

// Arguments that stand for the object's own path and section, for calls that name only a key.
inline constexpr std::u16string_view kOwnPath{};
inline constexpr std::u16string_view kOwnSection{};

class IniFile {
 public:
  // Creating an object touches no file: the current value is read only once a path,
  // section or key is assigned.
  IniFile(ProfileApi& profile, std::u16string path);

  // The getters and SetKey are kept as part of the INI class's surface; no caller in the
  // player, which sets the path and section and names each key in the call.
  const std::u16string& Path() const { return path_; }
  void SetPath(std::u16string_view value);
  const std::u16string& Section() const { return section_; }
  void SetSection(std::u16string_view value);
  const std::u16string& Key() const { return key_; }
  void SetKey(std::u16string_view value);

  // Text, Number, their setters and Write are kept as part of the INI class's surface; no
  // caller in the player, which reads and writes through GetText, GetNumber and SetValue.
  // Assigning either writes the value into the object's own key.
  const std::u16string& Text() const { return text_; }
  void SetText(std::u16string_view value);
  std::int32_t Number() const { return number_; }
  void SetNumber(std::int32_t value);

  // Writes any value into the object's own key, passing over conversion errors: a value
  // without a text form is written as the empty text.
  void Write(const IniValue& value);

  // False for a value without a text form (nothing written) or whose number does not fit
  // 32 bits (written all the same). The platform's own result is not looked at, so a file
  // that cannot be written still gives true.
  bool SetValue(const IniValue& value, std::u16string_view path = {},
                std::u16string_view section = {}, std::u16string_view key = {});
  // A value longer than 254 bytes of ANSI text comes back cut to 254 bytes.
  std::u16string GetText(std::u16string_view path = {}, std::u16string_view section = {},
                         std::u16string_view key = {}, std::u16string_view fallback = {});
  std::int32_t GetNumber(std::u16string_view path = {}, std::u16string_view section = {},
                         std::u16string_view key = {}, std::int32_t fallback = 0);
  // The two deletions are kept as part of the INI class's surface; no caller in the player.
  bool DeleteKey(std::u16string_view path = {}, std::u16string_view section = {},
                 std::u16string_view key = {});
  bool DeleteSection(std::u16string_view path = {}, std::u16string_view section = {});

 private:
  void RefreshValue();
  std::u16string ReadText(std::u16string_view section, std::u16string_view key,
                          std::u16string_view path, std::u16string_view fallback);
  bool PathExists(std::u16string_view path);

  std::u16string_view PathOr(std::u16string_view given) const;
  std::u16string_view SectionOr(std::u16string_view given) const;
  std::u16string_view KeyOr(std::u16string_view given) const;

  ProfileApi& profile_;
  std::u16string path_;
  std::u16string section_;
  std::u16string key_;
  std::u16string text_;
  std::int32_t number_ = 0;
};

}  // namespace sorane
