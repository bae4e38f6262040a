#include "settings/ini_file.h"

#include <utility>

namespace sorane {
namespace {

// The profile functions get this many bytes to copy a value into: at most 254 bytes of
// text and the terminating NUL.
constexpr int kReadBufferBytes = 255;

}  // namespace

clsIniFile::clsIniFile(ProfileApi& profile, std::u16string PathIniFile)
    : profile_(profile), m_PathIniFile(std::move(PathIniFile)) {}

void clsIniFile::PathIniFile(std::u16string_view vNewValue) {
  m_PathIniFile = vNewValue;
  RefreshValue();
}

void clsIniFile::Section(std::u16string_view vNewValue) {
  m_Section = vNewValue;
  RefreshValue();
}

void clsIniFile::Key(std::u16string_view vNewValue) {
  m_Key = vNewValue;
  RefreshValue();
}

void clsIniFile::strValue(std::u16string_view vNewValue) {
  m_strValue = vNewValue;
  SetValue(std::u16string(vNewValue));
}

void clsIniFile::lngValue(std::int32_t vNewValue) {
  m_lngValue = vNewValue;
  SetValue(vNewValue);
}

void clsIniFile::Value(const IniValue& vNewValue) {
  m_lngValue = 0;
  m_strValue.clear();
  if (const auto number = NumberOf(vNewValue)) {
    if (const auto rounded = RoundToInt32(*number)) m_lngValue = *rounded;
  }
  if (auto text = TextForm(vNewValue)) m_strValue = std::move(*text);
  SetValue(m_strValue);
}

bool clsIniFile::SetValue(const IniValue& vValue, std::u16string_view IniFilePath,
                          std::u16string_view SectionName, std::u16string_view KeyName) {
  const auto text = TextForm(vValue);
  if (!text) return false;
  profile_.WriteString(SectionOr(SectionName), KeyOr(KeyName), *text, PathOr(IniFilePath));
  m_strValue = *text;
  std::int32_t number = 0;
  if (const auto value = NumberOf(vValue)) {
    const auto rounded = RoundToInt32(*value);
    if (!rounded) return false;
    number = *rounded;
  }
  m_lngValue = number;
  return true;
}

std::u16string clsIniFile::GetStrValue(std::u16string_view IniFilePath,
                                       std::u16string_view SectionName,
                                       std::u16string_view KeyName, std::u16string_view strDef) {
  return ReadStrValue(SectionOr(SectionName), KeyOr(KeyName), PathOr(IniFilePath), strDef);
}

std::int32_t clsIniFile::GetIntValue(std::u16string_view IniFilePath,
                                     std::u16string_view SectionName,
                                     std::u16string_view KeyName, std::int32_t lngDef) {
  return profile_.GetInt(SectionOr(SectionName), KeyOr(KeyName), lngDef, PathOr(IniFilePath));
}

bool clsIniFile::DeleteKey(std::u16string_view IniFilePath, std::u16string_view SectionName,
                           std::u16string_view KeyName) {
  profile_.WriteString(SectionOr(SectionName), KeyOr(KeyName), std::nullopt, PathOr(IniFilePath));
  m_strValue.clear();
  m_lngValue = 0;
  return true;
}

bool clsIniFile::DeleteSection(std::u16string_view IniFilePath,
                               std::u16string_view SectionName) {
  profile_.WriteString(SectionOr(SectionName), std::nullopt, std::nullopt, PathOr(IniFilePath));
  m_strValue.clear();
  m_lngValue = 0;
  return true;
}

// With an empty section or key the profile functions are asked with empty names all the
// same; whatever they give is harmless, since nothing reads these two fields back.
void clsIniFile::RefreshValue() {
  if (PathExists(m_PathIniFile)) {
    m_strValue = GetStrValue(m_PathIniFile, m_Section, m_Key, u"");
    m_lngValue = GetIntValue(m_PathIniFile, m_Section, m_Key, 0);
  } else {
    m_strValue.clear();
    m_lngValue = 0;
  }
}

std::u16string clsIniFile::ReadStrValue(std::u16string_view SectionName,
                                        std::u16string_view KeyName,
                                        std::u16string_view IniFilePath,
                                        std::u16string_view strDef) {
  const std::u16string buffer =
      profile_.GetString(SectionName, KeyName, strDef, kReadBufferBytes, IniFilePath);
  const auto end = buffer.find(u'\0');
  if (end == std::u16string::npos) return std::u16string(strDef);
  return buffer.substr(0, end);
}

bool clsIniFile::PathExists(std::u16string_view path) { return profile_.PathExists(path); }

std::u16string_view clsIniFile::PathOr(std::u16string_view given) const {
  return given.empty() ? std::u16string_view(m_PathIniFile) : given;
}
std::u16string_view clsIniFile::SectionOr(std::u16string_view given) const {
  return given.empty() ? std::u16string_view(m_Section) : given;
}
std::u16string_view clsIniFile::KeyOr(std::u16string_view given) const {
  return given.empty() ? std::u16string_view(m_Key) : given;
}

}  // namespace sorane
