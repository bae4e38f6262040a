#pragma once
// Loading the settings at startup and saving them at exit. The procedures are window-free:
// what they need of the windows goes through SettingsWindows, which the application
// implements over the real windows.
//
// Only 1 switches a feature on; any other number is kept and written back at exit unless
// a command changed the flag meanwhile. Two kinds of value do not fit a 16-bit flag: an
// `Always` text that is empty or not a whole number (optional sign, decimal digits), and a
// number outside -32768..32767 in any flag. Such a flag counts as off and holds
// kFlagAsRead; SettingsAsRead keeps the text as read, and the save writes that text back
// for as long as the flag still holds kFlagAsRead. Commands store only 0 or 1, so the
// first command that touches the flag ends this.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/run_state.h"
#include "core/window_parts.h"
#include "settings/profile_api.h"
#include "settings/settings_keys.h"

namespace sorane {

inline constexpr std::int16_t kFlagAsRead = INT16_MIN;

// The windows as the settings place and switch them. A random or repeat option read as on is
// set in all three places it lives: the flag, the menu's mark and the box.
class SettingsWindows {
 public:
  // The main window's left and top edges, in twips.
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  // Shows an attached window (playlist or options); it docks itself on activation.
  virtual void Show(PlayerWindow window) = 0;
  // Joins or leaves the topmost group; this also shows and activates the window, whatever
  // its flag says.
  virtual void SetTopmost(PlayerWindow window, bool topmost) = 0;
  virtual void SetMarked(MenuMark mark, bool marked) = 0;
  // Only the box itself.
  virtual void SetTicked(OptionBox box, bool ticked) = 0;

 protected:
  ~SettingsWindows() = default;
};

// The texts of the flags that were read in a form a 16-bit flag cannot hold.
struct SettingsAsRead {
  std::array<std::optional<std::u16string>, kSettingKeys.size()> text;
};

SettingsAsRead LoadSettings(ProfileApi& profile, std::u16string_view path, RunState& state,
                            SettingsWindows& windows);
void SaveSettings(ProfileApi& profile, std::u16string_view path, const RunState& state,
                  const SettingsWindows& windows, const SettingsAsRead& as_read);

// The same over the real profile functions and the settings file beside the executable.
SettingsAsRead LoadSettings(RunState& state, SettingsWindows& windows);
void SaveSettings(const RunState& state, const SettingsWindows& windows,
                  const SettingsAsRead& as_read);

}  // namespace sorane
