#include "decoder/player_win32.h"

#include <memory>
#include <vector>

#include "core/system_entry.h"
#include "decoder/file_source_win32.h"
#include "decoder/pcm_output_win32.h"
#include "decoder/text_field.h"
#include "decoder/track_decoder_win32.h"

namespace vbmp3 {
namespace {

// With blocks queued, a position that has not moved for this long means the device is gone;
// before it first moves, the device is given longer to start.
constexpr DWORD kStallMs = 3000;
constexpr DWORD kStartStallMs = 10000;
// How often the worker wakes at least, and looks whether the file is still there.
constexpr DWORD kTickMs = 100;
constexpr DWORD kFileCheckMs = 500;
// How long Stop waits for the worker before it leaves it to end by itself. The entry points
// wait holding the library's lock; why that cannot hang the caller is told in vbmp3_win32.cpp.
constexpr DWORD kJoinMs = 5000;
// Frames decoded between two looks at the stop request.
constexpr int kFramesPerFill = 16;

bool AnsiLeadByte(std::uint8_t b) { return IsDBCSLeadByte(b) != FALSE; }

void FillText(char* field, std::size_t capacity, const std::optional<TagText>& text) {
  if (!text) {
    FillAnsiField(field, capacity, {}, AnsiLeadByte);
    return;
  }
  if (!text->unicode) {
    FillAnsiField(field, capacity, text->ansi, AnsiLeadByte);
    return;
  }
  std::string ansi;
  if (!text->utf16.empty()) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text->utf16.data());
    const int len = static_cast<int>(text->utf16.size());
    const int n = WideCharToMultiByte(CP_ACP, 0, wide, len, nullptr, 0, nullptr, nullptr);
    if (n > 0) {
      ansi.resize(static_cast<std::size_t>(n));
      WideCharToMultiByte(CP_ACP, 0, wide, len, ansi.data(), n, nullptr, nullptr);
    }
  }
  FillAnsiField(field, capacity, ansi, AnsiLeadByte);
}

}  // namespace

struct Player::Session {
  std::string path;
  StreamInfo info;
  KernelHandle stop;
  std::atomic<std::int32_t> state{kStatePlaying};
  std::atomic<std::int32_t> seconds{0};
  std::atomic<bool> orphaned{false};  // Stop gave up waiting: the worker deletes it
  // The worker keeps the library loaded while it runs, so that a FreeLibrary without
  // vbmp3_free cannot pull the code from under it.
  ModuleReference module;

  void Run();
};

void FillRecord(const StreamInfo& info, TrackRecord* record) {
  FillText(record->title, sizeof record->title, info.tags.title);
  FillText(record->artist, sizeof record->artist, info.tags.artist);
  record->bitrate_kbps = info.average_kbps;
  record->sample_rate = info.format.sample_rate;
  record->channels = info.format.channels;
  record->total_seconds = info.total_seconds();
}

Player::~Player() { Close(); }

bool Player::Open(const char* ansi_path, TrackRecord* record) {
  Stop();
  Close();
  auto file = FileSource::Open(ansi_path);
  if (!file) return false;
  auto info = ScanStream(*file);
  if (!info || file->Failed() || !AcmDecoder::Supported(info->format)) return false;
  if (record) FillRecord(*info, record);
  path_ = ansi_path;
  info_ = std::move(info);
  return true;
}

bool Player::Play() {
  Stop();
  if (!info_) return false;
  auto session = std::make_unique<Session>();
  session->path = path_;
  session->info = *info_;
  session->stop.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!session->stop) return false;
  session->module = ModuleReference::ToThisLibrary();
  KernelHandle thread(CreateThread(nullptr, 0, &Player::ThreadMain, session.get(), 0, nullptr));
  if (!thread) return false;
  session_ = session.release();
  thread_ = std::move(thread);
  return true;
}

void Player::Stop() {
  if (session_ == nullptr) return;
  SetEvent(session_->stop.get());
  if (WaitForSingleObject(thread_.get(), kJoinMs) == WAIT_OBJECT_0) {
    delete session_;
  } else if (session_->orphaned.exchange(true)) {
    delete session_;  // the worker finished just now, after the wait gave up
  }
  // Otherwise the worker ends by itself once its current call returns, and frees the session.
  thread_.reset();
  session_ = nullptr;
}

void Player::Close() {
  Stop();
  info_.reset();
  path_.clear();
}

std::int32_t Player::State(std::int32_t* pos) const {
  std::int32_t state = kStateIdle, seconds = 0;
  if (session_ != nullptr && session_->state.load() == kStatePlaying) {
    state = kStatePlaying;
    seconds = session_->seconds.load();
  }
  if (pos) *pos = seconds;
  return state;
}

DWORD WINAPI Player::ThreadMain(void* p) {
  auto* session = static_cast<Session*>(p);
  // Taken before anything else: once the session is given up below, Stop may free it.
  HMODULE module = session->module.release();
  // A failure inside (memory running out) ends the playback like a read error would.
  sorane::GuardedEntry([session] { session->Run(); });
  session->state = kStateIdle;
  // Stop may have given up on us: then the session is ours to free.
  if (session->orphaned.exchange(true)) delete session;
  if (module) FreeLibraryAndExitThread(module, 0);
  return 0;
}

void Player::Session::Run() {
  auto file = FileSource::Open(path.c_str());
  if (!file) return;
  TrackDecoder track(*file, info);
  if (!track.Open()) return;
  const WAVEFORMATEX& format = track.format();
  std::unique_ptr<PcmOutput> out = OpenWaveOut(format);
  if (!out) out = OpenSilentClock(format);
  const std::size_t block = out->block_bytes();
  std::uint64_t last_played = 0;
  DWORD last_progress = GetTickCount(), last_file_check = GetTickCount();

  for (;;) {
    if (WaitForSingleObject(stop.get(), 0) == WAIT_OBJECT_0) return;
    if (track.Fill(block, kFramesPerFill) == TrackDecoder::Status::kReadError) return;
    while (out->CanSubmit()) {
      const std::size_t n = std::min(track.ready(), block);
      if (n == 0 || (n < block && !track.ended())) break;
      if (!out->Submit(track.data(), n)) return;
      track.Consume(n);
    }
    const std::uint64_t played = out->PlayedFrames();
    seconds = static_cast<std::int32_t>(played / format.nSamplesPerSec);
    const bool drained = out->Drained();
    if (track.ended() && track.ready() == 0 && drained) {
      // Heard to the end: say so now. Closing the device takes ~12 ms under Wine, and the
      // player's next track would only wait for it.
      state = kStateIdle;
      return;
    }
    const DWORD now = GetTickCount();
    if (played != last_played || drained) {
      last_played = played;
      last_progress = now;
    } else if (now - last_progress > (played == 0 ? kStartStallMs : kStallMs)) {
      return;  // the device stopped taking sound
    }
    if (now - last_file_check >= kFileCheckMs) {
      last_file_check = now;
      if (!file->StillThere()) return;
    }
    // Wait for a block to come back, unless decoding still has to catch up.
    if (track.ready() >= block || track.ended()) {
      HANDLE waits[2] = {stop.get(), out->event()};
      WaitForMultipleObjects(waits[1] ? 2 : 1, waits, FALSE, kTickMs);
    }
  }
}

}  // namespace vbmp3
