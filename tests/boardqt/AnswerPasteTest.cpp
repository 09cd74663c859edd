// Text pasted into the answer box from its edit menu passes no key filter;
// the OK's check refuses what is not a phrase character.
#include <QClipboard>

#include "BoardQtFixture.h"
#include "tests/support/PopupPick.h"

namespace {
using AnswerPaste = BoardQt;
}  // namespace

TEST_F(AnswerPaste, APastedAccentIsRefusedByTheOk) {
  startRound("ARBOL", 5);
  app.dispatch([&] { board.BotonRespuesta(); });
  ASSERT_TRUE(board.frmeAnswer.visible());
  QGuiApplication::clipboard()->setText(QString::fromUtf8("árbol"));

  ASSERT_TRUE(pickFromPopup([&] { click(board.txtWord, Qt::RightButton); }, "Pegar"));
  EXPECT_EQ(board.txtWord.text(), "árbol");
  click(board.cmdOk);

  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].text.toUtf8(),
            "Espere, hay mínimo un símbolo o letra con acento, revise si los hay y quítelos.");
  EXPECT_EQ(board.txtWord.text(), "ÁRBOL");
  EXPECT_TRUE(board.frmeAnswer.visible());
  EXPECT_EQ(board.lblGame.caption(), "JUGANDO...");
}
