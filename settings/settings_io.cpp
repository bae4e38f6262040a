#include "settings/settings_io.h"

#include <limits>
#include <string>

#include "settings/ini_file.h"

namespace sorane {
namespace {

// Gives a pointer to the member, so load and save share one mapping from setting to flag. X and Y
// have no flag and give null, which must not be applied to a state; SaveSettings deals with those
// two before it asks.
std::int16_t RunState::*FlagOf(SettingId id) {
  switch (id) {
    case SettingId::PL:
      return &RunState::playlist_on;
    case SettingId::Option:
      return &RunState::options_on;
    case SettingId::Always:
      return &RunState::always_on_top;
    case SettingId::RANDOM:
      return &RunState::random_on;
    case SettingId::REPEAT:
      return &RunState::repeat_on;
    case SettingId::X:
    case SettingId::Y:
      break;
  }
  return nullptr;
}

// Takes the wide type so that the test comes before the narrowing: 40000 cast to 16 bits would
// turn into -25536.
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
  // Catches both an empty text and a lone sign.
  if (text.empty()) return std::nullopt;
  // Characters are still checked once the number has stopped growing: "12345678901" ends as
  // 1234567, too large for a flag either way, while "12345678x" gives nothing.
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
  Loader(IniFile& ini, RunState& state, SettingsAsRead& as_read)
      : ini_(ini), state_(state), as_read_(as_read) {}

  void ReadFlag(SettingId id) {
    const std::int32_t number = ini_.GetNumber(kOwnPath, kOwnSection, KeyOf(id).key, 0);
    if (FitsFlag(number)) {
      (state_.*FlagOf(id)) = static_cast<std::int16_t>(number);
    } else {
      Keep(id, TextOf(number));
    }
  }

  void ReadAlways() {
    const std::u16string text =
        ini_.GetText(kOwnPath, kOwnSection, KeyOf(SettingId::Always).key, u"0");
    const auto number = WholeNumber(text);
    if (number && FitsFlag(*number)) {
      state_.always_on_top = static_cast<std::int16_t>(*number);
    } else {
      Keep(SettingId::Always, text);
    }
  }

 private:
  static std::u16string TextOf(std::int32_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
  }

  // Flag and text are set together, since the save needs both to write the text back.
  void Keep(SettingId id, std::u16string text) {
    (state_.*FlagOf(id)) = kFlagAsRead;
    as_read_.text[static_cast<std::size_t>(id)] = std::move(text);
  }

  IniFile& ini_;
  RunState& state_;
  SettingsAsRead& as_read_;
};

}  // namespace

SettingsAsRead LoadSettings(ProfileApi& profile, std::u16string_view path, RunState& state,
                            SettingsWindows& windows) {
  SettingsAsRead as_read;
  IniFile ini(profile, std::u16string());
  ini.SetPath(path);
  Loader loader(ini, state, as_read);

  ini.SetSection(KeyOf(SettingId::X).section);
  windows.SetLeft(
      static_cast<float>(ini.GetNumber(kOwnPath, kOwnSection, KeyOf(SettingId::X).key, 0)));
  windows.SetTop(
      static_cast<float>(ini.GetNumber(kOwnPath, kOwnSection, KeyOf(SettingId::Y).key, 0)));

  ini.SetSection(KeyOf(SettingId::PL).section);
  loader.ReadFlag(SettingId::PL);
  loader.ReadFlag(SettingId::Option);
  if (IsOn(state.playlist_on)) windows.Show(PlayerWindow::Playlist);
  if (IsOn(state.options_on)) windows.Show(PlayerWindow::Options);

  loader.ReadAlways();
  if (IsOn(state.always_on_top)) {
    for (const PlayerWindow window : kPlayerWindows) windows.SetTopmost(window, true);
    windows.SetMarked(MenuMark::AlwaysOnTop, true);
  }

  ini.SetSection(KeyOf(SettingId::RANDOM).section);
  loader.ReadFlag(SettingId::RANDOM);
  if (IsOn(state.random_on)) {
    windows.SetMarked(MenuMark::Random, true);
    windows.SetTicked(OptionBox::Random, true);
  }
  loader.ReadFlag(SettingId::REPEAT);
  if (IsOn(state.repeat_on)) {
    windows.SetMarked(MenuMark::Repeat, true);
    windows.SetTicked(OptionBox::Repeat, true);
  }
  return as_read;
}

void SaveSettings(ProfileApi& profile, std::u16string_view path, const RunState& state,
                  const SettingsWindows& windows, const SettingsAsRead& as_read) {
  IniFile ini(profile, std::u16string());
  ini.SetPath(path);
  std::u16string_view section;
  for (const SettingKey& setting : kSettingKeys) {
    if (setting.section != section) {
      section = setting.section;
      ini.SetSection(section);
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
    ini.SetValue(value, kOwnPath, kOwnSection, setting.key);
  }
}

}  // namespace sorane
