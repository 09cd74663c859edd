#include <filesystem>
#include <fstream>
#include <string>

#include "DesignFixture.h"

using forms::rgb;

namespace {

constexpr forms::Color kPink = rgb(255, 128, 128), kWhite = rgb(255, 255, 255);

}  // namespace

TEST_F(DesignTest, AClickedPictureBecomesTheBackgroundAtOnce) {
  openDesign({{1, picturesFolder()}});
  clickFile("b.jpg");
  const std::string path = picturesFolder() + "/b.jpg";
  EXPECT_EQ(game.v.FondoJuego.text().toUtf8(), path);
  EXPECT_EQ(game.v.CarpetaFondo.text().toUtf8(), picturesFolder() + "/");
  ASSERT_FALSE(design.Image1.picture().empty());
  EXPECT_EQ(board.imgFondo.picture(), design.Image1.picture());  // one picture, not two

  // The separator is added once, and the save writes the folder with it.
  clickFile("a.JPG");
  EXPECT_EQ(game.v.FondoJuego.text().toUtf8(), picturesFolder() + "/a.JPG");
  EXPECT_EQ(game.v.CarpetaFondo.text().toUtf8(), picturesFolder() + "/");
  driver.click(design.cmdOk);
  EXPECT_EQ(confLines()[0], picturesFolder() + "/a.JPG");
  EXPECT_EQ(confLines()[1], picturesFolder() + "/");

  // The next opening shows it, on the folder in the list's own form.
  driver.clickMenu(board, "mnuMenuColors");
  EXPECT_EQ(design.Dir1.path().toUtf8(), picturesFolder());
  EXPECT_EQ(design.Image1.picture(), board.imgFondo.picture());
}

TEST_F(DesignTest, AFileThatIsNoPictureChangesNothing) {
  openDesign({{1, picturesFolder()}});
  clickFile("b.jpg");
  const forms::Picture before = board.imgFondo.picture();
  std::filesystem::remove(pictures / "a.JPG");  // gone since it was listed
  for (const char* name : {"bad.jpg", "a.JPG"}) {
    SCOPED_TRACE(name);
    clickFile(name);
    EXPECT_EQ(game.v.FondoJuego.text().toUtf8(), picturesFolder() + "/b.jpg");
    EXPECT_EQ(board.imgFondo.picture(), before);
    EXPECT_EQ(design.Image1.picture(), before);
    EXPECT_FALSE(driver.app().ended());
    EXPECT_TRUE(driver.messages().shown().empty());
  }
}

TEST_F(DesignTest, QuitarImagenTakesThePictureAway) {
  openDesign({{0, picturesFolder() + "/b.jpg"}, {1, picturesFolder() + "/"}});
  ASSERT_FALSE(board.imgFondo.picture().empty());
  for (int time = 0; time < 2; ++time) {  // the second time with no picture shown
    driver.click(design.cmdNormal);
    EXPECT_TRUE(board.imgFondo.picture().empty());
    EXPECT_TRUE(design.Image1.picture().empty());
    EXPECT_EQ(game.v.FondoJuego.text().toUtf8(), "");
    EXPECT_EQ(game.v.CarpetaFondo.text().toUtf8(), picturesFolder());
  }
}

TEST_F(DesignTest, TheAddressBarOpensATypedFolderOrTurnsPink) {
  openDesign();
  const forms::Picture goPicture = design.imgGo.picture();
  const forms::Picture refreshPicture = design.imgAct.picture();
  // Right after opening on the starting folder, Enter only takes the go image's border off.
  driver.run([&] { design.txtDireccion.setFocus(); });
  driver.mouseDown(design.cmdGo);
  driver.run([&] { design.txtDireccion.setFocus(); });
  driver.typeCode(13);
  EXPECT_EQ(design.cmdGo.borderStyle(), forms::BorderStyle::None);
  EXPECT_EQ(design.txtDireccion.text().toUtf8(), startFolder());
  EXPECT_EQ(design.Dir1.path().toUtf8(), startFolder());

  // A double click empties the bar, which puts the go image in go mode.
  driver.doubleClick(design.txtDireccion);
  EXPECT_EQ(design.txtDireccion.text().toUtf8(), "");
  EXPECT_EQ(design.cmdGo.picture(), goPicture);
  EXPECT_EQ(design.cmdGo.toolTip().toUtf8(), " Ir a Esta Dirección ");

  driver.type(forms::Text::fromUtf8(picturesFolder() + "/nowhere"));
  driver.typeCode(13);
  EXPECT_EQ(design.txtDireccion.backColor(), kPink);
  EXPECT_EQ(design.shpWeb.backColor(), kPink);
  EXPECT_EQ(design.Dir1.path().toUtf8(), startFolder());                          // the lists stay
  EXPECT_EQ(design.txtDireccion.text().toUtf8(), picturesFolder() + "/nowhere");  // no Enter typed

  driver.run([&] { design.txtDireccion.setText(forms::Text::fromUtf8(picturesFolder() + "/")); });
  driver.click(design.cmdGo);
  EXPECT_EQ(design.txtDireccion.backColor(), kWhite);
  EXPECT_EQ(design.shpWeb.backColor(), kWhite);
  EXPECT_EQ(design.Dir1.path().toUtf8(), picturesFolder());
  EXPECT_EQ(game.v.CarpetaFondo.text().toUtf8(), picturesFolder());
  EXPECT_EQ(design.txtDireccion.text().toUtf8(), picturesFolder());
  EXPECT_EQ(design.cmdGo.picture(), refreshPicture);
  EXPECT_EQ(design.cmdGo.toolTip().toUtf8(), " Actualizar Dirección ");
}

TEST_F(DesignTest, RefreshReadsTheFolderAgainAndStaysInRefreshMode) {
  openDesign();
  driver.run([&] { design.txtDireccion.setText(forms::Text::fromUtf8(picturesFolder())); });
  driver.click(design.cmdGo);
  ASSERT_EQ(design.cmdGo.picture(), design.imgAct.picture());

  std::filesystem::copy_file(pictures / "b.jpg", pictures / "new.jpg");
  driver.click(design.cmdGo);
  EXPECT_EQ(design.File1.items(),
            (std::vector<forms::Text>{"a.JPG", "b.jpg", "bad.jpg", "new.jpg"}));
  EXPECT_EQ(design.cmdGo.picture(), design.imgAct.picture());
  EXPECT_EQ(design.cmdGo.toolTip().toUtf8(), " Actualizar Dirección ");
  EXPECT_EQ(game.v.CarpetaFondo.text().toUtf8(), picturesFolder());

  // A folder gone since: the lists are left on the starting folder, the go image in go mode.
  std::filesystem::remove_all(pictures);
  driver.click(design.cmdGo);
  EXPECT_EQ(design.txtDireccion.backColor(), kPink);
  EXPECT_EQ(design.Dir1.path().toUtf8(), startFolder());
  EXPECT_EQ(design.txtDireccion.text().toUtf8(), startFolder());
  EXPECT_EQ(design.cmdGo.picture(), design.imgGo.picture());
}

TEST_F(DesignTest, OpeningASubfolderInTheListFollowsIt) {
  openDesign({{1, picturesFolder()}});
  driver.run([&] { design.Dir1.setPath(design.Dir1.subfolderPath(0)); });
  EXPECT_EQ(game.v.CarpetaFondo.text().toUtf8(), folder(pictures / "sub"));
  EXPECT_EQ(design.txtDireccion.text().toUtf8(), folder(pictures / "sub"));
  EXPECT_TRUE(design.File1.items().empty());
  EXPECT_EQ(design.cmdGo.picture(), design.imgGo.picture());
}

TEST_F(DesignTest, TheAddressBarPicturesAreTheirOwnSize) {
  openDesign();
  for (const forms::Image* image : {&design.imgGo, &design.imgAct}) {
    EXPECT_EQ(image->picture().widthPixels(), 33);
    EXPECT_EQ(image->picture().heightPixels(), 33);
  }
  // The go image opens on a copy of the refresh picture: in neither mode.
  EXPECT_FALSE(design.cmdGo.picture().empty());
  EXPECT_NE(design.cmdGo.picture(), design.imgAct.picture());
  EXPECT_NE(design.cmdGo.picture(), design.imgGo.picture());
}

// A name may hold any byte but "/" and NUL. A picture whose path the
// settings file cannot hold as it is (a line end would scramble every later
// line; a character the text lacks would name another file) is refused.
TEST_F(DesignTest, APicturePathTheSettingsCannotHoldChangesNothing) {
  const std::filesystem::path odd = pictures / "sub";
  const std::filesystem::path crFolder = pictures / "fo\rtos";
  std::filesystem::create_directory(crFolder);
  for (const std::filesystem::path& file :
       {odd / "a\rb.jpg", odd / "salto\n.jpg", odd / "tab\t.jpg", odd / "日本.jpg",
        odd / "\xF1o.jpg" /* not UTF-8 */, crFolder / "b.jpg"}) {
    std::filesystem::copy_file(pictures / "b.jpg", file);
  }
  openDesign({{1, picturesFolder()}});
  clickFile("b.jpg");
  const forms::Picture before = board.imgFondo.picture();
  const std::string chosen = picturesFolder() + "/b.jpg";

  auto refused = [&](const std::filesystem::path& folderPath, const char* name) {
    SCOPED_TRACE(name);
    driver.run([&] { design.Dir1.setPath(forms::fromPath(folderPath)); });
    clickFile(name);
    EXPECT_EQ(game.v.FondoJuego.text().toUtf8(), chosen);
    EXPECT_EQ(board.imgFondo.picture(), before);
    EXPECT_EQ(design.Image1.picture(), before);
  };
  for (const char* name : {"a\rb.jpg", "salto\n.jpg", "tab\t.jpg", "??.jpg", "?o.jpg"})
    refused(odd, name);
  refused(crFolder, "b.jpg");

  // The folder with the CR is still saved on a single line.
  driver.click(design.cmdOk);
  EXPECT_EQ(confLines().size(), 16u);
  EXPECT_EQ(confLines()[0], chosen);
}
