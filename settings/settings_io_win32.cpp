/*
 * Forwards the load and the save to their full forms, with the system's profile functions and a
 * path worked out on each call.
 */
#include "settings/settings_io.h"
#include "settings/windows_profile.h"

namespace sorane {

SettingsAsRead LoadSettings(RunState& state, SettingsWindows& windows) {
  return LoadSettings(WindowsProfile(), SettingsPath(), state, windows);
}

void SaveSettings(const RunState& state, const SettingsWindows& windows,
                  const SettingsAsRead& as_read) {
  SaveSettings(WindowsProfile(), SettingsPath(), state, windows, as_read);
}

}  // namespace sorane
