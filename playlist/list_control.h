#pragma once
// The operations the playlist needs of a list control. The player's two lists are list
// boxes (the hidden path list and the visible name list); the window-free logic works on
// this interface so that it runs unchanged in native tests.
#include <cstdint>
#include <string>

namespace sorane {

class ListControl {
 public:
  virtual ~ListControl() = default;
  virtual void AddItem(const std::u16string& text) = 0;
  virtual void RemoveItem(std::int16_t index) = 0;  // later items move up by one
  virtual void Clear() = 0;
  virtual std::int16_t ListCount() const = 0;
  virtual std::u16string List(std::int16_t index) const = 0;  // "" outside the list
  virtual std::int16_t ListIndex() const = 0;                 // focused item, -1 when none
  virtual bool Selected(std::int16_t index) const = 0;
};

}  // namespace sorane
