#pragma once

// The seven passes of an interlaced PNG: each pass's first column and row,
// and the steps between its columns and rows.
namespace forms {

struct Adam7Pass {
  int x0, y0, dx, dy;
};

inline constexpr Adam7Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                       {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

}  // namespace forms
