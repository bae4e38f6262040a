#include "settings/settings_io.h"

#include <limits>
#include <string>

#include "settings/ini_file.h"

namespace sorane {
namespace {

std::int16_t Module1::*FlagOf(SettingId id) {
  switch (id) {
    case SettingId::PL: return &Module1::PlaylistOn;
    case SettingId::Option: return &Module1::OptionOn;
    case SettingId::Always: return &Module1::AlwaysOn;
    case SettingId::RANDOM: return &Module1::RandomOn;
    case SettingId::REPEAT: return &Module1::RepeatOn;
    case SettingId::X:
    case SettingId::Y: break;
  }
  return nullptr;
}

bool FitsFlag(long long number) {
  return number >= std::numeric_limits<std::int16_t>::min() &&
         number <= std::numeric_limits<std::int16_t>::max();
}

// A whole number as the Always key is meant to hold it: an optional sign, then decimal
// digits and nothing else. Anything else gives nothing.
std::optional<long long> WholeNumber(std::u16string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  long long number = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    // Past the 16-bit range the exact size no longer matters; stop before overflowing.
    if (number < 1'000'000) number = number * 10 + (c - u'0');
  }
  return negative ? -number : number;
}

class Loader {
 public:
  Loader(clsIniFile& ini, Module1& state, SettingsAsRead& as_read)
      : ini_(ini), state_(state), as_read_(as_read) {}

  void ReadFlag(SettingId id) {
    const std::int32_t number = ini_.GetIntValue({}, {}, KeyOf(id).key, 0);
    if (FitsFlag(number)) {
      (state_.*FlagOf(id)) = static_cast<std::int16_t>(number);
    } else {
      Keep(id, TextOf(number));
    }
  }

  void ReadAlways() {
    const std::u16string text = ini_.GetStrValue({}, {}, KeyOf(SettingId::Always).key, u"0");
    const auto number = WholeNumber(text);
    if (number && FitsFlag(*number)) {
      state_.AlwaysOn = static_cast<std::int16_t>(*number);
    } else {
      Keep(SettingId::Always, text);
    }
  }

 private:
  static std::u16string TextOf(std::int32_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
  }

  void Keep(SettingId id, std::u16string text) {
    (state_.*FlagOf(id)) = kFlagAsRead;
    as_read_.text[static_cast<std::size_t>(id)] = std::move(text);
  }

  clsIniFile& ini_;
  Module1& state_;
  SettingsAsRead& as_read_;
};

}  // namespace

SettingsAsRead LoadSettings(ProfileApi& profile, std::u16string_view path, Module1& state,
                            SettingsWindows& windows) {
  SettingsAsRead as_read;
  clsIniFile ini(profile, std::u16string());
  ini.PathIniFile(path);
  Loader loader(ini, state, as_read);

  ini.Section(KeyOf(SettingId::X).section);
  windows.SetLeft(static_cast<float>(ini.GetIntValue({}, {}, KeyOf(SettingId::X).key, 0)));
  windows.SetTop(static_cast<float>(ini.GetIntValue({}, {}, KeyOf(SettingId::Y).key, 0)));

  ini.Section(KeyOf(SettingId::PL).section);
  loader.ReadFlag(SettingId::PL);
  loader.ReadFlag(SettingId::Option);
  if (IsOn(state.PlaylistOn)) windows.Show(SettingsWindow::Playlist);
  if (IsOn(state.OptionOn)) windows.Show(SettingsWindow::Options);

  loader.ReadAlways();
  if (IsOn(state.AlwaysOn)) {
    windows.MakeTopmost(SettingsWindow::Main);
    windows.MakeTopmost(SettingsWindow::Playlist);
    windows.MakeTopmost(SettingsWindow::Options);
    windows.SetChecked(MenuMark::AlwaysOnTop);
  }

  ini.Section(KeyOf(SettingId::RANDOM).section);
  loader.ReadFlag(SettingId::RANDOM);
  if (IsOn(state.RandomOn)) {
    windows.SetChecked(MenuMark::Random);
    windows.Tick(OptionBox::Random);
  }
  loader.ReadFlag(SettingId::REPEAT);
  if (IsOn(state.RepeatOn)) {
    windows.SetChecked(MenuMark::Repeat);
    windows.Tick(OptionBox::Repeat);
  }
  return as_read;
}

void SaveSettings(ProfileApi& profile, std::u16string_view path, const Module1& state,
                  const SettingsWindows& windows, const SettingsAsRead& as_read) {
  clsIniFile ini(profile, std::u16string());
  ini.PathIniFile(path);
  std::u16string_view section;
  for (const SettingKey& setting : kSettingKeys) {
    if (setting.section != section) {
      section = setting.section;
      ini.Section(section);
    }
    IniValue value;
    if (setting.id == SettingId::X) {
      value = windows.Left();
    } else if (setting.id == SettingId::Y) {
      value = windows.Top();
    } else {
      const std::int16_t flag = state.*FlagOf(setting.id);
      const auto& text = as_read.text[static_cast<std::size_t>(setting.id)];
      if (flag == kFlagAsRead && text) {
        value = *text;
      } else {
        value = std::int32_t{flag};
      }
    }
    ini.SetValue(value, {}, {}, setting.key);
  }
}

}  // namespace sorane
