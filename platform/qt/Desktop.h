#pragma once

#include "forms/Services.h"

namespace trelvok::qt {

// The browser, the network check and the About box of the desktop.
class QtDesktop : public forms::Desktop {
 public:
  // Some network interface other than loopback is up and running.
  bool isNetworkAlive() override;
  bool openUrl(const forms::Text& url) override;
  void showAbout(const forms::AboutInfo& info) override;
};

}  // namespace trelvok::qt
