#pragma once
// How a strip along a picture's edge stands against the picture's inside: the light ragged
// rims of the top and left, the dark shadow of the right and bottom, or neither where the
// picture runs on into its neighbour. One rule for the committed pictures and the painted ones.
#include <gtest/gtest.h>

namespace sorane::art_test {

enum class EdgeLook { kLight, kDark, kNone };

inline void ExpectEdgeLooks(EdgeLook look, double edge, double inside) {
  switch (look) {
    case EdgeLook::kLight:
      EXPECT_GT(edge, inside + 40);
      break;
    case EdgeLook::kDark:
      EXPECT_LT(edge, inside - 50);
      break;
    case EdgeLook::kNone:
      EXPECT_NEAR(edge, inside, 15);
      break;
  }
}

}  // namespace sorane::art_test
