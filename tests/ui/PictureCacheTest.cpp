/*
 * Tests TPictureCache, a process-wide cache used through static calls, which keeps one pixmap per
 * path and form, plain or masked. The fixture clears the cache before and after each test, since
 * its contents outlive any one test. WriteGlyph writes a two-pixel image into a TempDir. The tests
 * cover reuse after the file is gone, masking of button grey, lookup without regard to case, and
 * failures that are never cached.
 */
#include "PictureCache.h"

#include <gtest/gtest.h>

#include <QImage>

#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override { TPictureCache::Clear(); }
  void TearDown() override { TPictureCache::Clear(); }

  // A 2x1 picture: the button grey on the left, red on the right.
  std::string WriteGlyph(const std::string& name, const char* format) {
    // RGB888 has no alpha, so any transparency seen after loading comes from the masking.
    QImage image(2, 1, QImage::Format_RGB888);
    image.setPixelColor(0, 0, QColor(0xF0, 0xF0, 0xF0));
    image.setPixelColor(1, 0, QColor(255, 0, 0));
    EXPECT_TRUE(image.save(QString::fromStdString(dir.File(name)), format));
    return dir.File(name);
  }

  test::TempDir dir;
};

TEST_F(PictureCacheTest, LoadsOnceAndKeepsThePicture) {
  const std::string path = WriteGlyph("flag.png", "PNG");
  QPixmap first = TPictureCache::Get(path);
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(first.size(), QSize(2, 1));
  // Once the file is removed, only the cache can serve it. An equal cacheKey shows the very same
  // pixmap came back.
  std::filesystem::remove(path);  // served from the cache from now on
  EXPECT_EQ(TPictureCache::Get(path).cacheKey(), first.cacheKey());
  EXPECT_EQ(TPictureCache::Count(), 1);
  TPictureCache::Clear();
  // After Clear the file must be read again, and it no longer exists.
  EXPECT_TRUE(TPictureCache::Get(path).isNull());
}

TEST_F(PictureCacheTest, MasksTheButtonGreyOfBitmapGlyphs) {
  const std::string path = WriteGlyph("shape_square_add.bmp", "BMP");
  QImage plain = TPictureCache::Get(path).toImage();
  QImage masked = TPictureCache::Get(path, true).toImage();
  // The plain form keeps the grey pixel opaque; the masked form makes it transparent and leaves
  // red as it was.
  EXPECT_EQ(qAlpha(plain.pixel(0, 0)), 255);
  EXPECT_EQ(qAlpha(masked.pixel(0, 0)), 0);
  EXPECT_EQ(masked.pixelColor(1, 0), QColor(255, 0, 0));
  EXPECT_EQ(TPictureCache::Count(), 2);  // the two forms are kept apart
}

TEST_F(PictureCacheTest, FindsAPictureWithoutRegardToCase) {
  WriteGlyph("HeadOK.png", "PNG");
  EXPECT_FALSE(TPictureCache::Get(dir.File("headok.PNG")).isNull());
}

TEST_F(PictureCacheTest, MissingOrBrokenFilesGiveANullPictureAndAreNotKept) {
  WriteBytes(dir.File("broken.png"), "not a picture");
  EXPECT_TRUE(TPictureCache::Get(dir.File("broken.png")).isNull());
  EXPECT_TRUE(TPictureCache::Get(dir.File("missing.png")).isNull());
  EXPECT_TRUE(TPictureCache::Get(dir.Folder()).isNull());  // a folder
  EXPECT_TRUE(TPictureCache::Get("").isNull());
  // None of the four failures is stored, so a file that appears later is loaded on the next Get.
  EXPECT_EQ(TPictureCache::Count(), 0);
  WriteGlyph("missing.png", "PNG");  // appears later: found
  EXPECT_FALSE(TPictureCache::Get(dir.File("missing.png")).isNull());
}

TEST_F(PictureCacheTest, ShippedButtonGlyphsLoadMasked) {
  const std::string images = std::string(ZVK_DATA_ROOT) + "/Utils/Images/";
  for (const char* name : {"application_side_contract.bmp", "application_side_expand.bmp",
                           "shape_square_add.bmp", "shape_square_delete.bmp"}) {
    QImage glyph = TPictureCache::Get(images + name, true).toImage();
    ASSERT_FALSE(glyph.isNull()) << name;
    EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0) << name << ": the corner is button grey";
  }
}

}  // namespace
}  // namespace zvk
