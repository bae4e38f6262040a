// The seven exported entry points of VBMP3.dll.
#include "decoder/vbmp3.h"

#include "core/system_entry.h"
#include "decoder/player_win32.h"

namespace {

// Calls come from the player's one thread; the lock only keeps a stray second caller safe.
//
// Stopping (vbmp3_stop, and open, play, close and free, which stop first) waits for the
// playback thread while it holds the lock, for 5 s at the most (kJoinMs in player_win32.cpp);
// then it leaves the thread to end by itself. That cannot hang the player's window. The
// playback thread never takes this lock, sends nothing to a window and never waits for the
// thread that called: the wave device reports through an event (CALLBACK_EVENT), not a window
// message. Its start and end take the loader lock, which the caller does not hold: the player
// calls no entry point from a DllMain. It sees the stop request at once while it waits between
// blocks, else after its current fill of at most 16 frames; only a call into the system that
// stalls keeps it longer: a read of the file on a slow or lost drive, the codec, or a wave
// call (write, reset, close) into a sound driver that hangs. So the window stops answering
// for 5 s at the most, and only then. Waiting without the lock would win nothing: the one
// thread that calls is the one waiting, and the calls that stop first go on only once the old
// playback has ended or been given up, so releasing the lock midway would only show a
// half-stopped player to a second caller.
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

// Each entry point fails its call (0, or idle for the state) when something inside throws, such
// as memory running out; nothing unwinds into the caller, which may not be C++ at all.
std::int32_t __stdcall vbmp3_init() {
  return sorane::GuardedEntry<std::int32_t>(0, [] {
    Locked lock;
    GetPlayer();
    return 1;
  });
}

std::int32_t __stdcall vbmp3_open(const char* ansi_path, vbmp3::TrackRecord* info) {
  return sorane::GuardedEntry<std::int32_t>(0, [&] {
    Locked lock;
    return GetPlayer().Open(ansi_path, info) ? 1 : 0;
  });
}

std::int32_t __stdcall vbmp3_play() {
  return sorane::GuardedEntry<std::int32_t>(0, [] {
    Locked lock;
    return GetPlayer().Play() ? 1 : 0;
  });
}

std::int32_t __stdcall vbmp3_stop() {
  return sorane::GuardedEntry<std::int32_t>(0, [] {
    Locked lock;
    if (g_library.player) g_library.player->Stop();
    return 1;
  });
}

std::int32_t __stdcall vbmp3_close() {
  return sorane::GuardedEntry<std::int32_t>(0, [] {
    Locked lock;
    if (g_library.player) g_library.player->Close();
    return 1;
  });
}

std::int32_t __stdcall vbmp3_getState(std::int32_t* pos) {
  if (pos) *pos = 0;
  return sorane::GuardedEntry<std::int32_t>(vbmp3::kStateIdle, [pos] {
    Locked lock;
    if (g_library.player) return g_library.player->State(pos);
    return vbmp3::kStateIdle;
  });
}

std::int32_t __stdcall vbmp3_free() {
  return sorane::GuardedEntry<std::int32_t>(0, [] {
    Locked lock;
    delete g_library.player;
    g_library.player = nullptr;
    return 1;
  });
}
