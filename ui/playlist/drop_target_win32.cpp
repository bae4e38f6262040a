#include "ui/playlist/drop_target_win32.h"

#include <shlobj.h>

#include <utility>

#include "core/system_entry.h"
#include "core/ansi_win32.h"
#include "core/window_subclass_win32.h"
#include "playlist/adders.h"

namespace sorane {
namespace {

constexpr UINT_PTR kDropSubclassId = 0x534F4450;  // 'SODP': apart from the window's own

FORMATETC HdropFormat() { return {CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

DWORD CopyEffect(DWORD allowed) {
  if (allowed & DROPEFFECT_COPY) return DROPEFFECT_COPY;
  if (allowed & DROPEFFECT_LINK) return DROPEFFECT_LINK;
  return DROPEFFECT_NONE;
}

// A locked HGLOBAL for the length of a scope.
class GlobalLockScope {
 public:
  explicit GlobalLockScope(HGLOBAL memory)
      : memory_(memory), data_(memory ? GlobalLock(memory) : nullptr) {}
  GlobalLockScope(const GlobalLockScope&) = delete;
  GlobalLockScope& operator=(const GlobalLockScope&) = delete;
  ~GlobalLockScope() {
    if (data_) GlobalUnlock(memory_);
  }
  const void* data() const { return data_; }
  SIZE_T size() const { return data_ ? GlobalSize(memory_) : 0; }

 private:
  HGLOBAL memory_;
  void* data_;
};

// A medium GetData filled, released however the drop ends.
class StorageMedium {
 public:
  StorageMedium() = default;
  StorageMedium(const StorageMedium&) = delete;
  StorageMedium& operator=(const StorageMedium&) = delete;
  ~StorageMedium() {
    if (medium_.tymed != TYMED_NULL) ReleaseStgMedium(&medium_);
  }
  STGMEDIUM* get() { return &medium_; }

 private:
  STGMEDIUM medium_{};
};

// Reads NUL-ended names up to the empty one, never past `end`.
template <typename Char, typename Convert>
void ReadNames(const Char* at, const Char* end, Convert convert, std::vector<std::u16string>& out) {
  while (at < end && *at) {
    const Char* start = at;
    while (at < end && *at) ++at;
    out.push_back(convert(start, at));
    ++at;
  }
}

LRESULT CALLBACK DropFilesProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                               DWORD_PTR playlist) noexcept {
  if (message == WM_DROPFILES) {
    const auto drop = reinterpret_cast<HDROP>(wparam);
    GuardedEntry([&] { AddDroppedFiles(drop, *reinterpret_cast<Playlist*>(playlist)); });
    DragFinish(drop);
    return 0;
  }
  if (message == WM_NCDESTROY) UnsubclassWindow(hwnd, &DropFilesProc, id);
  return CallNextSubclass(hwnd, message, wparam, lparam);
}

}  // namespace

std::vector<std::u16string> DroppedPaths(HDROP drop) {
  std::vector<std::u16string> paths;
  GlobalLockScope lock(reinterpret_cast<HGLOBAL>(drop));
  if (!lock.data() || lock.size() < sizeof(DROPFILES)) return paths;
  const auto* header = static_cast<const DROPFILES*>(lock.data());
  if (header->pFiles >= lock.size()) return paths;
  const auto* bytes = static_cast<const char*>(lock.data());
  const char* begin = bytes + header->pFiles;
  const char* end = bytes + lock.size();
  if (header->fWide) {
    ReadNames(
        reinterpret_cast<const char16_t*>(begin),
        reinterpret_cast<const char16_t*>(begin) + (end - begin) / 2,
        [](const char16_t* b, const char16_t* e) { return std::u16string(b, e); }, paths);
  } else {
    ReadNames(
        begin, end,
        [](const char* b, const char* e) { return FromAnsi(std::string_view(b, e - b)); }, paths);
  }
  return paths;
}

void AddDroppedFiles(HDROP drop, Playlist& playlist) {
  const std::vector<std::u16string> paths = DroppedPaths(drop);
  AddDroppedPaths(playlist, paths, &AnsiReachablePath);
}

HRESULT FileDropTarget::QueryInterface(REFIID iid, void** object) noexcept {
  if (!object) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG FileDropTarget::AddRef() noexcept { return ++references_; }

ULONG FileDropTarget::Release() noexcept {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT FileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) noexcept {
  FORMATETC format = HdropFormat();
  has_files_ = data && data->QueryGetData(&format) == S_OK;
  if (effect) *effect = has_files_ ? CopyEffect(*effect) : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT FileDropTarget::DragOver(DWORD, POINTL, DWORD* effect) noexcept {
  if (effect) *effect = has_files_ ? CopyEffect(*effect) : DROPEFFECT_NONE;
  return S_OK;
}

HRESULT FileDropTarget::DragLeave() noexcept {
  has_files_ = false;
  return S_OK;
}

HRESULT FileDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) noexcept {
  has_files_ = false;
  const DWORD allowed = effect ? *effect : DROPEFFECT_NONE;
  if (effect) *effect = DROPEFFECT_NONE;  // what the source is told should the drop fail
  // Adding the files allocates; a failure there fails the drop instead of unwinding into OLE.
  return GuardedEntry<HRESULT>(E_UNEXPECTED, [&] {
    FORMATETC format = HdropFormat();
    StorageMedium medium;
    if (!data || FAILED(data->GetData(&format, medium.get()))) return S_OK;
    if (medium.get()->tymed == TYMED_HGLOBAL) {
      AddDroppedFiles(static_cast<HDROP>(medium.get()->hGlobal), playlist_);
    }
    if (effect) *effect = CopyEffect(allowed);
    return S_OK;
  });
}

FileDropRegistration::FileDropRegistration(HWND list_box, Playlist& playlist)
    : list_box_(list_box) {
  auto* target = new FileDropTarget(playlist);
  if (SUCCEEDED(RegisterDragDrop(list_box, target))) {
    target_ = target;  // OLE holds its own reference now; ours is released in Reset
  } else {
    target->Release();
  }
  subclassed_ = SubclassWindow(list_box, &DropFilesProc, kDropSubclassId,
                               reinterpret_cast<DWORD_PTR>(&playlist));
  if (subclassed_) DragAcceptFiles(list_box, TRUE);
}

FileDropRegistration::FileDropRegistration(FileDropRegistration&& other) noexcept
    : list_box_(std::exchange(other.list_box_, nullptr)),
      target_(std::exchange(other.target_, nullptr)),
      subclassed_(std::exchange(other.subclassed_, false)) {}

FileDropRegistration& FileDropRegistration::operator=(FileDropRegistration&& other) noexcept {
  if (this != &other) {
    Reset();
    list_box_ = std::exchange(other.list_box_, nullptr);
    target_ = std::exchange(other.target_, nullptr);
    subclassed_ = std::exchange(other.subclassed_, false);
  }
  return *this;
}

void FileDropRegistration::Reset() {
  if (target_) {
    RevokeDragDrop(list_box_);
    target_->Release();
    target_ = nullptr;
  }
  if (subclassed_) {
    DragAcceptFiles(list_box_, FALSE);
    UnsubclassWindow(list_box_, &DropFilesProc, kDropSubclassId);
    subclassed_ = false;
  }
  list_box_ = nullptr;
}

}  // namespace sorane
