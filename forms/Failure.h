#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// A run-time failure. A handler that traps failures catches it and runs its
// failure steps; an untrapped one ends the program with its message.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace forms
