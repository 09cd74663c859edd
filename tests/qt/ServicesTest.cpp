/*
 * Checks what the platform offers a program beyond drawing: message and About boxes, pop-up menus,
 * opening addresses, the screen size and key codes. Opening a box or menu blocks the caller in a
 * nested event loop, so these tests first set up a QTimer, which then fires inside that loop,
 * inspects the open widget and closes or answers it. The program's own timers tick in the same
 * loop, and several tests count those ticks or let one unload the window under the box.
 */
#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "QtFixture.h"

namespace {

using Services = QtFixture;

// Waits for the message box, notes what it shows, and presses the button
// with the given text once `ready` holds.
struct BoxAnswerer {
  QString title, text, buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QTimer timer;
  // The timer's function holds this object's address, so the object must stay in place until the
  // box is answered. The press text has to equal a button's text exactly.
  BoxAnswerer(const QString& press, std::function<bool()> ready) {
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [this, press, ready] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Before the box is up, or while the condition fails, the next try comes 5 ms later.
      if (!box || !ready()) return;
      // Stops first, so that the notes are taken and the button is pressed just once.
      timer.stop();
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      for (QAbstractButton* b : box->buttons())
        buttons += "[" + b->text() + "]";
      // A separate loop, because a click answers the box and the texts of all its buttons must be
      // noted before that.
      for (QAbstractButton* b : box->buttons()) {
        if (b->text() == press) b->click();
      }
    });
    timer.start();
  }
};

}  // namespace

TEST_F(Services, AMessageBoxIsShownAndAnsweredWhileTimersTick) {
  app.dispatch([&] { form.tmrTick.setEnabled(true); });
  // The box is held open until two ticks have come, which they can do under it if its loop serves
  // the program's timers.
  BoxAnswerer answerer(QString::fromUtf8("Sí"), [&] { return form.ticks >= 2; });
  // Starts as a value the box cannot give, so Yes must come from the pressed button.
  forms::MsgAnswer answer = forms::MsgAnswer::Ok;
  app.dispatch([&] {
    answer = app.msgBox("¿Está seguro?, morirá si se equivoca.", forms::MsgIcon::Question,
                        forms::MsgButtons::YesNo);
  });
  EXPECT_EQ(answer, forms::MsgAnswer::Yes);
  EXPECT_GE(form.ticks, 2);
  // No caption was passed, so the box takes the program's title.
  EXPECT_EQ(answerer.title, "Trelvok Zafrine");
  EXPECT_EQ(answerer.text, QString::fromUtf8("¿Está seguro?, morirá si se equivoca."));
  EXPECT_EQ(answerer.icon, QMessageBox::Question);
  EXPECT_EQ(answerer.buttons, QString::fromUtf8("[Sí][No]"));
}

TEST_F(Services, AnInformationBoxHasOneButtonAndItsOwnCaption) {
  BoxAnswerer answerer("OK", [] { return true; });
  app.dispatch([&] {
    app.msgBox("Reinicia el juego para volver a jugar en este modo.", forms::MsgIcon::Exclamation,
               forms::MsgButtons::Ok, "No puedes jugar sin puntos");
  });
  EXPECT_EQ(answerer.title, "No puedes jugar sin puntos");
  EXPECT_EQ(answerer.icon, QMessageBox::Warning);
  EXPECT_EQ(answerer.buttons, "[OK]");
}

TEST_F(Services, TheAboutBoxShowsTitleTextAndIcon) {
  QPixmap shown;
  QString title;
  // Queued before the blocking call below and run from inside the box's loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = box->iconPixmap();
    title = box->windowTitle();
    box->accept();
  });
  platform.desktop().showAbout({"Trelvok Zafrine", "ONDRIX", solidPicture(32, 32, Qt::red)});
  EXPECT_EQ(title, "Trelvok Zafrine");
  EXPECT_EQ(shown.size(), QSize(32, 32));
}

// The About box and a pop-up menu opened by a handler are modal loops of the
// program, like message boxes: timers tick while they are open.
TEST_F(Services, TimersTickUnderTheAboutBoxAndAPopupMenu) {
  struct Case {
    const char* what;
    std::function<void()> open;
    std::function<QWidget*()> shown;
  };
  const Case cases[] = {
      {"About box",
       [&] {
         app.services().desktop->showAbout({"Trelvok Zafrine", "ONDRIX", {}});
       },
       [] { return QApplication::activeModalWidget(); }},
      {"pop-up menu", [&] { form.popupMenu(form.mnuPop); },
       [] { return QApplication::activePopupWidget(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.dispatch([&] { form.tmrTick.setEnabled(true); });
    form.ticks = 0;
    // Stays -1 if the closer never saw the widget, which fails the check after the loop.
    int ticksWhileOpen = -1;
    QElapsedTimer open;
    open.start();
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      QWidget* shown = c.shown();
      // Waits for three ticks, but for no more than a second: without ticks the widget is closed
      // all the same and the test fails instead of hanging.
      if (!shown || (form.ticks < 3 && open.elapsed() < 1000)) return;
      closer.stop();
      ticksWhileOpen = form.ticks;
      shown->close();
    });
    closer.start();
    // Comes back once the closer has shut the box or menu, so the count is ready for the next
    // line.
    app.dispatch(c.open);
    EXPECT_GE(ticksWhileOpen, 3);
    app.dispatch([&] { form.tmrTick.setEnabled(false); });
  }
}

TEST_F(Services, AnInvalidAddressIsNotOpened) {
  EXPECT_FALSE(platform.desktop().openUrl("http://exa mple.com/%%"));
}

TEST_F(Services, TheScreenSizeIsGivenInTwips) {
  QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // A twip is a fifteenth of a pixel here: 1920 pixels give 28800.
  EXPECT_EQ(app.screenWidth(), screen.width() * 15);
  EXPECT_EQ(app.screenHeight(), screen.height() * 15);
}

TEST(QtKeys, TypedCharactersOutsideTheCodePageArriveAsQuestionMarks) {
  QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("€"));
  QKeyEvent cyrillic(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("Ж"));
  QKeyEvent upper(QEvent::KeyPress, Qt::Key_Ntilde, Qt::ShiftModifier, QString::fromUtf8("Ñ"));
  // In Windows code page 1252 the euro sign is 128 and Ñ is 209; the Cyrillic letter is not in it
  // and becomes 63, the question mark.
  EXPECT_EQ(trelvok::qt::typedCode(euro), 128);
  EXPECT_EQ(trelvok::qt::typedCode(cyrillic), 63);
  EXPECT_EQ(trelvok::qt::typedCode(upper), 209);
  // 112 is the Windows virtual key code of F1.
  EXPECT_EQ(trelvok::qt::windowsKeyCode(QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier)),
            112);
}

// A timer ticking under a modal loop may unload the window that the box or
// menu belongs to, while Qt is still delivering the event that opened it
// (the click on a button). The box stays until it is answered, and the
// handler that opened it goes on.
TEST_F(Services, AModalLoopOutlivesTheUnloadOfItsWindow) {
  struct Side : forms::Form {
    using Form::Form;
    forms::CommandButton cmdAsk{*this, "cmdAsk"};
    forms::Timer tmrGone{*this, "tmrGone"};
    forms::Menu mnuPop{*this, "mnuPop"};
    forms::Menu popOne{*this, "popOne", &mnuPop};
    void design() override {
      setWidth(3000);
      setHeight(2000);
      cmdAsk.move(120, 600, 1500, 420);
      tmrGone.setInterval(20);
      // Off until a case turns it on, so the window cannot be unloaded before its box or menu is
      // about to open.
      tmrGone.setEnabled(false);
      mnuPop.setVisible(false);
      popOne.setCaption("Uno");
    }
  } side{app, "frmSide"};
  // Fires 20 ms after being turned on, by then inside the loop of the box or menu.
  side.tmrGone.onTimer = [&] { side.unload(); };
  // Answers the box or closes the menu once the window is gone.
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* open = QApplication::activePopupWidget();
    if (!open) open = QApplication::activeModalWidget();
    // Waiting for the unload proves that the box outlived its window.
    if (open && !side.isLoaded()) open->close();
  });
  closer.start();
  bool after = false;
  // Makes a function that installs the handler on the button and then clicks it with a real mouse
  // event. The handler is copied into both lambdas because the parameter is gone when they run.
  // The flag is set after the handler returns, so it shows that the code behind the blocking call
  // was reached.
  auto click = [&](std::function<void()> handler) {
    return [&, handler] {
      side.cmdAsk.onClick = [&, handler] {
        handler();
        after = true;
      };
      QTest::mouseClick(platform.renderer()->windowOf(side)->widgetFor(side.cmdAsk),
                        Qt::LeftButton);
    };
  };
  struct Case {
    const char* what;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"message box", click([&] { app.msgBox("x"); })},
      {"About box", click([&] {
         app.services().desktop->showAbout({"Trelvok Zafrine", "", {}});
       })},
      {"pop-up menu", click([&] { side.popupMenu(side.mnuPop); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case left the form unloaded, so it is shown anew each time.
    app.dispatch([&] { side.show(); });
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.renderer()->windowOf(side)));
    after = false;
    app.dispatch([&] { side.tmrGone.setEnabled(true); });
    c.open();
    EXPECT_TRUE(after);
    EXPECT_FALSE(side.isLoaded());
    // Handles events left over from the unloaded window before the next case shows it again.
    QCoreApplication::processEvents();
  }
}
