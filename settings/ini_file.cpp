/*
 * Reads and writes single INI values through a profile interface, with a remembered path, section
 * and key standing in for empty arguments. Changing one of these three reads the value again into
 * a text field and a number field. Setting a value writes it to the profile and brings the fields
 * up to date, while GetText and GetNumber return what the profile gives and leave the fields
 * alone.
 */
#include "settings/ini_file.h"

#include <utility>

namespace sorane {
namespace {

// The profile functions get this many bytes to copy a value into: at most 254 bytes of
// text and the terminating NUL.
constexpr int kReadBufferBytes = 255;

}  // namespace

IniFile::IniFile(ProfileApi& profile, std::u16string path)
    : profile_(profile), path_(std::move(path)) {}

void IniFile::SetPath(std::u16string_view value) {
  path_ = value;
  // Each of the three setters reads again, so between two of them the fields belong to a partly
  // changed address.
  RefreshValue();
}

void IniFile::SetSection(std::u16string_view value) {
  section_ = value;
  RefreshValue();
}

void IniFile::SetKey(std::u16string_view value) {
  key_ = value;
  RefreshValue();
}

void IniFile::SetText(std::u16string_view value) {
  text_ = value;
  SetValue(std::u16string(value));
}

void IniFile::SetNumber(std::int32_t value) {
  // Stored first, so the field has the new number even if SetValue returns before its own update.
  number_ = value;
  SetValue(value);
}

void IniFile::Write(const IniValue& value) {
  number_ = 0;
  text_.clear();
  if (const auto number = NumberOf(value)) {
    if (const auto rounded = RoundToInt32(*number)) number_ = *rounded;
  }
  if (auto text = TextForm(value)) text_ = std::move(*text);
  // A value without a text form is written as empty text, because text_ was cleared above.
  // SetValue then works out the number again from the text, not from the value given.
  SetValue(text_);
}

// A value without a text form returns false with nothing written. One whose number does not fit 32
// bits also returns false, but by then the text has gone to the profile and text_ has changed;
// only number_ keeps its former value. A value with no number form sets number_ to 0.
bool IniFile::SetValue(const IniValue& value, std::u16string_view path, std::u16string_view section,
                       std::u16string_view key) {
  const auto text = TextForm(value);
  if (!text) return false;
  profile_.WriteString(SectionOr(section), KeyOr(key), *text, PathOr(path));
  text_ = *text;
  std::int32_t number = 0;
  if (const auto numeric = NumberOf(value)) {
    const auto rounded = RoundToInt32(*numeric);
    if (!rounded) return false;
    number = *rounded;
  }
  number_ = number;
  return true;
}

std::u16string IniFile::GetText(std::u16string_view path, std::u16string_view section,
                                std::u16string_view key, std::u16string_view fallback) {
  return ReadText(SectionOr(section), KeyOr(key), PathOr(path), fallback);
}

std::int32_t IniFile::GetNumber(std::u16string_view path, std::u16string_view section,
                                std::u16string_view key, std::int32_t fallback) {
  return profile_.GetInt(SectionOr(section), KeyOr(key), fallback, PathOr(path));
}

bool IniFile::DeleteKey(std::u16string_view path, std::u16string_view section,
                        std::u16string_view key) {
  // Passing no value, as opposed to an empty one, asks for the key itself to go. The fields are
  // emptied even when the arguments name a key other than the remembered one.
  profile_.WriteString(SectionOr(section), KeyOr(key), std::nullopt, PathOr(path));
  text_.clear();
  number_ = 0;
  return true;
}

bool IniFile::DeleteSection(std::u16string_view path, std::u16string_view section) {
  // Leaving out the key as well widens the request to the whole section.
  profile_.WriteString(SectionOr(section), std::nullopt, std::nullopt, PathOr(path));
  text_.clear();
  number_ = 0;
  return true;
}

// With an empty section or key the profile functions are asked with empty names all the
// same; whatever they give is harmless, since nothing reads these two fields back.
void IniFile::RefreshValue() {
  if (PathExists(path_)) {
    text_ = GetText(path_, section_, key_, u"");
    number_ = GetNumber(path_, section_, key_, 0);
  } else {
    text_.clear();
    number_ = 0;
  }
}

std::u16string IniFile::ReadText(std::u16string_view section, std::u16string_view key,
                                 std::u16string_view path, std::u16string_view fallback) {
  const std::u16string buffer = profile_.GetString(section, key, fallback, kReadBufferBytes, path);
  // The text ends at the first NUL; a buffer without one gives the fallback.
  const auto end = buffer.find(u'\0');
  if (end == std::u16string::npos) return std::u16string(fallback);
  return buffer.substr(0, end);
}

bool IniFile::PathExists(std::u16string_view path) { return profile_.PathExists(path); }

// The result is a view of either the argument or the member, so it must be used before that string
// changes.
std::u16string_view IniFile::PathOr(std::u16string_view given) const {
  return given.empty() ? std::u16string_view(path_) : given;
}
std::u16string_view IniFile::SectionOr(std::u16string_view given) const {
  return given.empty() ? std::u16string_view(section_) : given;
}
std::u16string_view IniFile::KeyOr(std::u16string_view given) const {
  return given.empty() ? std::u16string_view(key_) : given;
}

}  // namespace sorane
