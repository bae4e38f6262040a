#pragma once
// A grid of Q16 values, one per pixel: the paper's tooth, or how much detail a place takes.
#include <cstdint>
#include <vector>

namespace sorane::art {

class Field {
 public:
  Field(int width, int height, std::int32_t value)
      : width_(width),
        values_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), value) {}

  std::int32_t at(int x, int y) const { return values_[Index(x, y)]; }
  void Set(int x, int y, std::int32_t v) { values_[Index(x, y)] = v; }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  int width_;
  std::vector<std::int32_t> values_;
};

}  // namespace sorane::art
