#pragma once
// Files dropped onto the visible list: each dropped path, in the order of the drop, goes
// through the adder steps; folders are not opened, a folder is one path like any other.
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "playlist/playlist.h"

namespace sorane {

// The paths of a CF_HDROP block, read in one pass (DragQueryFile walks the whole list
// again for every index, which is quadratic for a large drop).
std::vector<std::u16string> DroppedPaths(HDROP drop);

// Appends the tracks among the dropped files. The caller still owns `drop`.
void AddDroppedFiles(HDROP drop, Playlist& playlist);

// The OLE side: accepts CF_HDROP and answers with a copy, so that a source never takes a
// drop for a move and deletes its files. No method lets an exception reach OLE.
class FileDropTarget final : public IDropTarget {
 public:
  explicit FileDropTarget(Playlist& playlist) : playlist_(playlist) {}
  FileDropTarget(const FileDropTarget&) = delete;
  FileDropTarget& operator=(const FileDropTarget&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) noexcept override;
  ULONG STDMETHODCALLTYPE AddRef() noexcept override;
  ULONG STDMETHODCALLTYPE Release() noexcept override;

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                      DWORD* effect) noexcept override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) noexcept override;
  HRESULT STDMETHODCALLTYPE DragLeave() noexcept override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                 DWORD* effect) noexcept override;

 private:
  ~FileDropTarget() = default;  // through Release only

  Playlist& playlist_;
  ULONG references_ = 1;
  bool has_files_ = false;
};

// Makes a list box take file drops for the playlist: the OLE target (shell drops, drops
// from other programs) and WM_DROPFILES for sources that only post that. Needs OLE on this
// thread (OleInitialize). Undo it before the list box is destroyed; the playlist must
// outlive it.
class FileDropRegistration {
 public:
  FileDropRegistration() = default;
  FileDropRegistration(HWND list_box, Playlist& playlist);
  FileDropRegistration(FileDropRegistration&& other) noexcept;
  FileDropRegistration& operator=(FileDropRegistration&& other) noexcept;
  FileDropRegistration(const FileDropRegistration&) = delete;
  FileDropRegistration& operator=(const FileDropRegistration&) = delete;
  ~FileDropRegistration() { Reset(); }

  // False when RegisterDragDrop failed (OLE not initialised, already registered).
  bool registered() const { return target_ != nullptr; }
  void Reset();

 private:
  HWND list_box_ = nullptr;
  FileDropTarget* target_ = nullptr;
  bool subclassed_ = false;
};

}  // namespace sorane
