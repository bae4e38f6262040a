#pragma once
// The seven settings of the INI file, in the order a fresh file is written: sections
// Position, Window, Option, each with its keys.
#include <array>
#include <string_view>

namespace sorane {

enum class SettingId { X, Y, PL, Option, Always, RANDOM, REPEAT };

struct SettingKey {
  SettingId id;
  std::u16string_view section;
  std::u16string_view key;
};

inline constexpr std::array<SettingKey, 7> kSettingKeys{{
    {SettingId::X, u"Position", u"X"},
    {SettingId::Y, u"Position", u"Y"},
    {SettingId::PL, u"Window", u"PL"},
    {SettingId::Option, u"Window", u"Option"},
    {SettingId::Always, u"Window", u"Always"},
    {SettingId::RANDOM, u"Option", u"RANDOM"},
    {SettingId::REPEAT, u"Option", u"REPEAT"},
}};

constexpr const SettingKey& KeyOf(SettingId id) {
  return kSettingKeys[static_cast<std::size_t>(id)];
}

}  // namespace sorane
