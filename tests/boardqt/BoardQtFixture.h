#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "QtGame.h"
#include "board/Game.h"
#include "board/basExecute.h"
#include "board/frmTvkZf.h"
#include "platform/qt/Convert.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/Renderer.h"
#include "tests/support/FreshTempFolder.h"

// A saved configuration with every setting off, in a folder of its own.
inline std::filesystem::path emptyConfigFile() {
  const std::filesystem::path dir = freshTempFolder("trelvok-boardqt");
  std::ofstream(dir / "Trelvok4.txt", std::ios::binary) << "";
  return dir / "Trelvok4.txt";
}

// The solo board of "ANA" on the Qt platform.
struct BoardQt : QtGameTest {
  std::filesystem::path config = emptyConfigFile();
  trelvok::Game game{app, config};
  trelvok::frmTvkZf& board = game.form<trelvok::frmTvkZf>();

  void SetUp() override {
    platform.attach(app);
    choosePlayers();
    app.dispatch([&] { board.show(); });
    QCoreApplication::processEvents();
  }
  // The start menu's choice: a solo game of "ANA".
  virtual void choosePlayers() {
    game.v.ModoAmigos = false;
    game.v.NumJugadores = 1;
    game.v.TotalJugadores = 1;
    game.v.JugadorActual = 1;
    game.v.NombreSolo = forms::Text("ANA");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(config.parent_path(), ec);
  }

  QWidget* client(const forms::Form& form) const {
    return platform.renderer()->windowOf(form)->client();
  }
  QWidget* client() const { return client(board); }

  // A round of this phrase in progress, laid out as the phrase dialog's OK does.
  void startRound(const char* phrase, int letters) {
    app.dispatch([&] {
      game.v.Frase = forms::Text(phrase);
      game.v.NumLetras = letters;
      game.v.TemaFrase = forms::Text("COMIDA MEXICANA");
      board.cmdGame.setCaption("NUEVO JUEGO");
      board.lblGame.setCaption("JUGANDO...");
      board.lblTheme.setCaption("COMIDA MEXICANA");
      board.mnuMenuNew.setEnabled(true);
      trelvok::basExecute::FraseLoad(game);
    });
  }
  // A real click of this button at the centre of a control of any window.
  void click(const forms::Control& c, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* area = client(c.form());
    QPoint at(trelvok::qt::toPx(c.formLeft() + c.width() / 2),
              trelvok::qt::toPx(c.formTop() + c.height() / 2));
    QWidget* target = area->childAt(at);
    if (!target) target = area;
    QTest::mouseClick(target, button, {}, target->mapFrom(area, at));
  }
};
