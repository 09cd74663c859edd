#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "forms/Control.h"

namespace forms {

// A control array: controls of one kind that share a name and are told
// apart by the game's own indices, first to last. The elements are created
// in index order, each in the container that containerFor(index) names, so
// in any one container a later element lies in front of an earlier one.
// An index outside the array throws std::out_of_range.
template <class T>
class ControlArray {
 public:
  template <class ContainerFor>
  ControlArray(const std::string& name, int first, int last, ContainerFor containerFor)
      : first_(first) {
    elements_.reserve(static_cast<std::size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
      elements_.push_back(std::make_unique<T>(containerFor(i), name, i));
    }
  }
  ControlArray(Container& container, const std::string& name, int first, int last)
      : ControlArray(name, first, last, [&container](int) -> Container& { return container; }) {}

  T& operator()(int index) const { return *elements_.at(static_cast<std::size_t>(index - first_)); }
  int lbound() const { return first_; }
  int ubound() const { return first_ + static_cast<int>(elements_.size()) - 1; }

  // Every element, in index order.
  auto all() const {
    return elements_ | std::views::transform([](const std::unique_ptr<T>& c) -> T& { return *c; });
  }

 private:
  int first_;
  std::vector<std::unique_ptr<T>> elements_;
};

}  // namespace forms
