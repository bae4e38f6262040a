// The seven exported entry points of VBMP3.dll.
#include "decoder/vbmp3.h"

#include "decoder/player_win32.h"

namespace {

// Calls come from the player's one thread; the lock only keeps a stray second caller safe.
struct Library {
  CRITICAL_SECTION lock;
  vbmp3::Player* player = nullptr;
  Library() { InitializeCriticalSection(&lock); }
  ~Library() { DeleteCriticalSection(&lock); }
} g_library;

class Locked {
 public:
  Locked() { EnterCriticalSection(&g_library.lock); }
  ~Locked() { LeaveCriticalSection(&g_library.lock); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
};

vbmp3::Player& GetPlayer() {
  if (g_library.player == nullptr) g_library.player = new vbmp3::Player();
  return *g_library.player;
}

}  // namespace

std::int32_t __stdcall vbmp3_init() {
  Locked lock;
  GetPlayer();
  return 1;
}

std::int32_t __stdcall vbmp3_open(const char* ansiPath, vbmp3::TrackRecord* info) {
  Locked lock;
  return GetPlayer().Open(ansiPath, info) ? 1 : 0;
}

std::int32_t __stdcall vbmp3_play() {
  Locked lock;
  return GetPlayer().Play() ? 1 : 0;
}

std::int32_t __stdcall vbmp3_stop() {
  Locked lock;
  if (g_library.player) g_library.player->Stop();
  return 1;
}

std::int32_t __stdcall vbmp3_close() {
  Locked lock;
  if (g_library.player) g_library.player->Close();
  return 1;
}

std::int32_t __stdcall vbmp3_getState(std::int32_t* pos) {
  Locked lock;
  if (g_library.player) return g_library.player->State(pos);
  if (pos) *pos = 0;
  return vbmp3::kStateIdle;
}

std::int32_t __stdcall vbmp3_free() {
  Locked lock;
  delete g_library.player;
  g_library.player = nullptr;
  return 1;
}
