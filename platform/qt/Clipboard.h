#pragma once

#include "forms/Services.h"

namespace trelvok::qt {

// The desktop's clipboard through Qt.
class QtClipboard : public forms::Clipboard {
 public:
  forms::Text text() const override;
  void setText(const forms::Text& text) override;
};

}  // namespace trelvok::qt
