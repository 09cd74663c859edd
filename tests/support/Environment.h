/*
 * Records a variable's state before its first change, so the destructor can undo any number of
 * later ones.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

// Sets or unsets environment variables and puts them back when it ends.
class Environment {
 public:
  ~Environment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }
  void set(const std::string& name, const char* value) {
    // After set("A", "1") and set("A", "2"), the value from before both is still the one kept.
    if (!saved_.contains(name)) {
      const char* old = std::getenv(name.c_str());
      // Copied, since a later setenv may invalidate getenv's pointer; nullopt means unset, which
      // differs from empty.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name.c_str(), value, 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};
