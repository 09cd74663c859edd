// The edit menu of text boxes, opened by a real right click and used by a
// real click on its item.
#include <gmock/gmock.h>

#include <QClipboard>
#include <QLineEdit>

#include "QtFixture.h"
#include "tests/support/PopupPick.h"

using testing::ElementsAre;

namespace {

struct EditMenu : QtFixture {
  // The items of the menu as shown: its text, and "-" for a greyed item.
  std::vector<std::string> items;
  int changes = 0;

  void SetUp() override {
    QtFixture::SetUp();
    form.txtName.onChange = [this] { ++changes; };
  }

  // Right-clicks the point and picks this item from the menu that opens.
  void rightClickAndPick(int x, int y, const QString& pick) {
    items.clear();
    ASSERT_TRUE(pickFromPopup([&] { click(x, y, Qt::RightButton); }, pick, &items))
        << "no menu opened";
  }
  QLineEdit* line() const { return static_cast<QLineEdit*>(window().widgetFor(form.txtName)); }
};

constexpr int kNameX = 150 + 300, kNameY = 3300 + 200;

}  // namespace

TEST_F(EditMenu, PasteFromTheMenuChangesTheTextWithoutKeyPress) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8("año"));
  rightClickAndPick(kNameX, kNameY, "Pegar");
  EXPECT_TRUE(form.txtName.hasFocus());  // the right click focused the box
  EXPECT_THAT(items, ElementsAre("-Deshacer", "-Cortar", "-Copiar", "Pegar", "-Eliminar",
                                 "-Seleccionar todo"));
  EXPECT_EQ(form.txtName.text(), "año");
  EXPECT_EQ(changes, 1);
  EXPECT_THAT(form.log, testing::Not(testing::Contains(testing::HasSubstr("KeyPress"))));
  EXPECT_EQ(line()->text(), QString::fromUtf8("año"));
}

TEST_F(EditMenu, SelectCutAndUndoGoThroughTheTextBox) {
  QGuiApplication::clipboard()->clear();
  app.dispatch([&] { form.txtName.setText("hola"); });
  rightClickAndPick(kNameX, kNameY, "Seleccionar todo");
  EXPECT_THAT(items, ElementsAre("-Deshacer", "-Cortar", "-Copiar", "-Pegar", "-Eliminar",
                                 "Seleccionar todo"));
  EXPECT_EQ(form.txtName.selLength(), 4);
  EXPECT_EQ(line()->selectedText(), "hola");

  rightClickAndPick(kNameX, kNameY, "Cortar");
  EXPECT_EQ(form.txtName.text(), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hola");

  rightClickAndPick(kNameX, kNameY, "Deshacer");
  EXPECT_THAT(items, ElementsAre("Deshacer", "-Cortar", "-Copiar", "Pegar", "-Eliminar",
                                 "-Seleccionar todo"));
  EXPECT_EQ(form.txtName.text(), "hola");
  EXPECT_EQ(line()->text(), "hola");

  rightClickAndPick(kNameX, kNameY, "");  // closed with nothing chosen
  EXPECT_EQ(form.txtName.text(), "hola");
}

// Other controls keep their right button to themselves.
TEST_F(EditMenu, NoMenuOutsideTextBoxes) {
  EXPECT_FALSE(pickFromPopup([&] { click(2400 + 150, 150 + 300, Qt::RightButton); }, ""));
  EXPECT_THAT(form.log, ElementsAre("lblClear.MouseDown 2 150,300"));
}
