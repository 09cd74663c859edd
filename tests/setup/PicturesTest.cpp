#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "GameFixture.h"
#include "forms/Picture.h"
#include "resources/Resources.h"
#include "setup/frmWord2.h"

namespace {

struct EmbeddedPicture {
  int id;
  int width;
  int height;
  bool opaque;  // drawn as a plain 24-bit image, no transparency
};

// The controls stretch or place these pictures by their pixel size, so a
// redrawn picture must keep it.
constexpr EmbeddedPicture kPictures[] = {
    {201, 48, 48, false},   // window icon, rounded corners are transparent
    {202, 20, 16, true},    // loudspeaker, sounds on
    {203, 20, 16, true},    // loudspeaker, sounds off
    {204, 233, 217, true},  // splash emblem
    {205, 73, 73, true},    // gear at rest
    {206, 73, 73, true},    // gear under the pointer
    {207, 45, 37, true},    // redraw button of the phrase dialogs
    {209, 33, 33, true},    // option unticked
    {210, 33, 33, true},    // option ticked
    {211, 33, 33, true},    // design window: go to the typed folder
    {212, 33, 33, true},    // design window: refresh the lists
};

TEST(Pictures, EachIsEmbeddedWithItsPixelSize) {
  for (const EmbeddedPicture& expected : kPictures) {
    SCOPED_TRACE(expected.id);
    auto bytes = forms::findResource(trelvokResources(), "PICTURE", expected.id);
    ASSERT_TRUE(bytes.has_value());
    forms::Picture picture =
        forms::Picture::fromBytes(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.widthPixels(), expected.width);
    EXPECT_EQ(picture.heightPixels(), expected.height);
    // PNG colour type, byte 25 of the header: 2 is RGB, 6 is RGB with alpha.
    ASSERT_GT(bytes->size(), 25u);
    EXPECT_EQ((*bytes)[25], expected.opaque ? 2 : 6);
  }
}

using PicturesOnControls = GameTest;

TEST_F(PicturesOnControls, SoloPhraseDialogRedrawButtonShowsTheArrows) {
  auto& dialog = game.form<trelvok::frmWord2>();
  driver.random().script({0.05});
  driver.run([&] { dialog.load(); });
  auto expected = game.app.resource("PICTURE", 207);
  auto shown = dialog.cmdOther.picture().bytes();
  EXPECT_TRUE(std::equal(shown.begin(), shown.end(), expected.begin(), expected.end()));
}

}  // namespace
