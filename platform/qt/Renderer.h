#pragma once

#include <QTimer>
#include <functional>
#include <unordered_map>
#include <vector>

#include "forms/App.h"
#include "forms/Observer.h"
#include "platform/qt/InputRouter.h"
#include "platform/qt/PictureCache.h"

namespace trelvok::qt {

class FormWindow;

// Shows every loaded form of an App as a real window and keeps it in step
// with the run time; drives the run time's timers from the Qt event loop.
class Renderer : public forms::Observer {
 public:
  // `ended` runs when the program has ended (every window is gone).
  Renderer(forms::App& app, PictureCache& pictures, std::function<void()> ended);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The window of a shown form, or nullptr.
  FormWindow* windowOf(const forms::Form& form) const;

  void formShown(forms::Form& form) override;
  void formHidden(forms::Form& form) override;
  void formUnloaded(forms::Form& form) override;
  void formChanged(forms::Form& form) override;
  void controlChanged(forms::Control& control, forms::Change what) override;
  void menuChanged(forms::Menu& menu) override;
  void focusChanged(forms::Form& form, forms::Control* control) override;
  void formActivated(forms::Form& form) override;
  forms::Menu* choosePopupItem(forms::Form& form, forms::Menu& menu) override;
  void timersChanged() override;
  void programEnded() override;

 private:
  void scheduleTimers();
  void runTimers();
  void closeModalLoops();
  void deleteRetired();

  forms::App& app_;
  std::function<void()> ended_;
  PictureCache& pictures_;
  std::unordered_map<const forms::Form*, FormWindow*> windows_;
  // Unloaded windows wait here until no handler runs: a timer ticking under
  // a modal box may unload a window while Qt is still delivering an event to
  // it (the click that opened the box), and a window deleted inside that
  // modal loop would take the box with it.
  std::vector<FormWindow*> retired_;
  QTimer sweep_;
  QTimer pump_;
  InputRouter input_;
};

}  // namespace trelvok::qt
