#pragma once
// clsIniFile: a small accessor for one INI file. Each object serves one batch of reads or
// writes and is dropped right after; it holds a current path, section and key, and the
// value last read or written. Empty path, section or key arguments stand for the object's
// own; the player only ever names the key.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_value.h"
#include "settings/profile_api.h"

namespace sorane {

class clsIniFile {
 public:
  // Creating an object touches no file: the current value is read only once a path,
  // section or key is assigned.
  clsIniFile(ProfileApi& profile, std::u16string PathIniFile);

  const std::u16string& PathIniFile() const { return m_PathIniFile; }
  void PathIniFile(std::u16string_view vNewValue);
  const std::u16string& Section() const { return m_Section; }
  void Section(std::u16string_view vNewValue);
  const std::u16string& Key() const { return m_Key; }
  void Key(std::u16string_view vNewValue);

  // Assigning either writes the value into the object's own key.
  const std::u16string& strValue() const { return m_strValue; }
  void strValue(std::u16string_view vNewValue);
  std::int32_t lngValue() const { return m_lngValue; }
  void lngValue(std::int32_t vNewValue);

  // Writes any value into the object's own key, passing over conversion errors: a value
  // without a text form is written as the empty text.
  void Value(const IniValue& vNewValue);

  // False for a value without a text form (nothing written) or whose number does not fit
  // 32 bits (written all the same). The platform's own result is not looked at, so a file
  // that cannot be written still gives true.
  bool SetValue(const IniValue& vValue, std::u16string_view IniFilePath = {},
                std::u16string_view SectionName = {}, std::u16string_view KeyName = {});
  // A value longer than 254 bytes of ANSI text comes back cut to 254 bytes.
  std::u16string GetStrValue(std::u16string_view IniFilePath = {},
                             std::u16string_view SectionName = {},
                             std::u16string_view KeyName = {}, std::u16string_view strDef = {});
  std::int32_t GetIntValue(std::u16string_view IniFilePath = {},
                           std::u16string_view SectionName = {},
                           std::u16string_view KeyName = {}, std::int32_t lngDef = 0);
  bool DeleteKey(std::u16string_view IniFilePath = {}, std::u16string_view SectionName = {},
                 std::u16string_view KeyName = {});
  bool DeleteSection(std::u16string_view IniFilePath = {},
                     std::u16string_view SectionName = {});

 private:
  void RefreshValue();
  std::u16string ReadStrValue(std::u16string_view SectionName, std::u16string_view KeyName,
                              std::u16string_view IniFilePath, std::u16string_view strDef);
  bool PathExists(std::u16string_view path);

  std::u16string_view PathOr(std::u16string_view given) const;
  std::u16string_view SectionOr(std::u16string_view given) const;
  std::u16string_view KeyOr(std::u16string_view given) const;

  ProfileApi& profile_;
  std::u16string m_PathIniFile;
  std::u16string m_Section;
  std::u16string m_Key;
  std::u16string m_strValue;
  std::int32_t m_lngValue = 0;
};

}  // namespace sorane
