#pragma once
// A list control held in a vector, standing in for a list box in the window-free tests.
// Every change is written to an optional shared journal, so a test can see which list an
// operation touched first.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "playlist/list_control.h"

namespace sorane::test {

class VectorListControl : public ListControl {
 public:
  explicit VectorListControl(std::string label = {}, std::vector<std::string>* journal = nullptr)
      : label_(std::move(label)), journal_(journal) {}

  void AddItem(const std::u16string& text) override {
    items_.push_back(text);
    Log("AddItem");
  }
  void RemoveItem(std::int16_t index) override {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    // Selection marks move with their items, as in a list box.
    std::set<std::int16_t> moved;
    for (auto s : selected_) {
      if (s < index) moved.insert(s);
      if (s > index) moved.insert(static_cast<std::int16_t>(s - 1));
    }
    selected_ = std::move(moved);
    Log("RemoveItem");
  }
  void Clear() override {
    items_.clear();
    selected_.clear();
    focus_ = -1;
    Log("Clear");
  }
  std::int16_t ListCount() const override { return static_cast<std::int16_t>(items_.size()); }
  std::u16string List(std::int16_t index) const override {
    return index >= 0 && index < ListCount() ? items_[static_cast<std::size_t>(index)]
                                             : std::u16string();
  }
  std::int16_t ListIndex() const override { return focus_; }
  bool Selected(std::int16_t index) const override { return selected_.count(index) != 0; }

  void Select(std::int16_t index) { selected_.insert(index); }
  void SetFocus(std::int16_t index) { focus_ = index; }
  const std::vector<std::u16string>& items() const { return items_; }

 protected:
  void Log(const char* what) {
    if (journal_) journal_->push_back(label_ + "." + what);
  }

  std::string label_;
  std::vector<std::string>* journal_;

 private:
  std::vector<std::u16string> items_;
  std::set<std::int16_t> selected_;
  std::int16_t focus_ = -1;
};

}  // namespace sorane::test
