#pragma once

#include "forms/Services.h"

namespace trelvok::qt {

// Modal message boxes; the run time's timers go on ticking while one is open.
class QtMessageBoxes : public forms::MessageBoxes {
 public:
  forms::MsgAnswer show(const forms::MessageRequest& request) override;
};

}  // namespace trelvok::qt
