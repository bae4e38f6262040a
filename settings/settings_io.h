#pragma once
// Loading the settings at startup and saving them at exit. The procedures are window-free:
// what they need of the windows goes through SettingsWindows, which the main window
// implements.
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

#include "core/module1.h"
#include "settings/profile_api.h"
#include "settings/settings_keys.h"

namespace sorane {

inline constexpr std::int16_t kFlagAsRead = INT16_MIN;

enum class SettingsWindow { Main, Playlist, Options };
// The three check marks of the main menu, in this order.
enum class MenuMark { AlwaysOnTop, Random, Repeat };
// The options strip's check boxes: random play and single-track repeat.
enum class OptionBox { Random, Repeat };

class SettingsWindows {
 public:
  virtual ~SettingsWindows() = default;
  // Form1.Left and Form1.Top in twips.
  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual void SetLeft(float twips) = 0;
  virtual void SetTop(float twips) = 0;
  // Show the attached window (Form2 or Form3); it docks itself on activation.
  virtual void Show(SettingsWindow form) = 0;
  // SetWindowPos(hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW):
  // this also shows and activates the window, whatever its flag says.
  virtual void MakeTopmost(SettingsWindow form) = 0;
  virtual void SetChecked(MenuMark item) = 0;
  // Sets the check box's value to 1, which runs its change handler like a user's click.
  virtual void Tick(OptionBox box) = 0;
};

// The texts of the flags that were read in a form a 16-bit flag cannot hold.
struct SettingsAsRead {
  std::array<std::optional<std::u16string>, kSettingKeys.size()> text;
};

SettingsAsRead LoadSettings(ProfileApi& profile, std::u16string_view path, Module1& state,
                            SettingsWindows& windows);
void SaveSettings(ProfileApi& profile, std::u16string_view path, const Module1& state,
                  const SettingsWindows& windows, const SettingsAsRead& as_read);

// The same over the real profile functions and the settings file beside the executable.
SettingsAsRead LoadSettings(Module1& state, SettingsWindows& windows);
void SaveSettings(const Module1& state, const SettingsWindows& windows,
                  const SettingsAsRead& as_read);

}  // namespace sorane
