#include "ui/windows/single_instance_win32.h"

namespace sorane {

bool SingleInstance::Acquire() {
  // Per logon session, as one user runs one player.
  mutex_.reset(CreateMutexW(nullptr, FALSE, L"Local\\Sorane.PlayerInstance"));
  return mutex_ && GetLastError() != ERROR_ALREADY_EXISTS;
}

}  // namespace sorane
