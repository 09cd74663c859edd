#pragma once

#include "forms/Services.h"

namespace trelvok::qt {

class PictureCache;

// The browser, the network check and the About box of the desktop.
class QtDesktop : public forms::Desktop {
 public:
  // The windows' pictures, so that the About box shows the icon as sharp as
  // the windows do.
  explicit QtDesktop(PictureCache& pictures) : pictures_(pictures) {}
  // Some network interface other than loopback is up and running.
  bool isNetworkAlive() override;
  bool openUrl(const forms::Text& url) override;
  void showAbout(const forms::AboutInfo& info) override;

 private:
  PictureCache& pictures_;
};

}  // namespace trelvok::qt
