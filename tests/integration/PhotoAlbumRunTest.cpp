// A photo's way from the salon's photo shoot into the album and onto the salon wall, played
// headless; after a restart the gallery's first slot and the wall's first frame show it (their
// pixels are compared with the shoot's screenshot) and its record holds a whole PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/decor/PhotoData.h"
#include "src/decor/WallPhotoData.h"

namespace {

using testing_support::ScreenBox;
using testing_support::ScreenPixel;

// Where things show at 1280 x 720 (72 pixels per world unit, rows from the top).
// The shoot: the backdrop and the customer, clear of every control.
constexpr ScreenBox kShoot{380, 40, 900, 430};
// The album's first slot (its photo 3.2 x 1.8 units at (-4.1, 1.89)) and the wall's first
// frame (its picture 1 x 0.5625 units at (-5.55, 0)), each without its edges.
constexpr ScreenBox kSlot{240, 180, 450, 268};
constexpr ScreenBox kWall{212, 346, 269, 374};

// The mean colour of each cell of a grid laid over a box.
struct Grid {
    static constexpr int kCols = 8, kRows = 4;
    double cells[kRows][kCols][3] = {};
};
Grid Cells(const engine::Texture& t, ScreenBox b) {
    Grid g;
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kCols; ++c) {
            const int x0 = b.x0 + (b.x1 - b.x0) * c / Grid::kCols, x1 = b.x0 + (b.x1 - b.x0) * (c + 1) / Grid::kCols;
            const int y0 = b.y0 + (b.y1 - b.y0) * r / Grid::kRows, y1 = b.y0 + (b.y1 - b.y0) * (r + 1) / Grid::kRows;
            double sum[3] = {0, 0, 0};
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x, ++n) {
                    const engine::Color32 p = ScreenPixel(t, x, y);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                }
            for (int k = 0; k < 3; ++k) g.cells[r][c][k] = n ? sum[k] / n : 0;
        }
    return g;
}
// The mean difference of two grids, per channel and cell, 0 to 255.
double Difference(const Grid& a, const Grid& b) {
    double d = 0;
    for (int r = 0; r < Grid::kRows; ++r)
        for (int c = 0; c < Grid::kCols; ++c)
            for (int k = 0; k < 3; ++k) d += std::fabs(a.cells[r][c][k] - b.cells[r][c][k]);
    return d / (Grid::kRows * Grid::kCols * 3);
}

// The part of the photo (1920 x 1080, the whole view) that a screen box of the shoot shows.
ScreenBox InPhoto(ScreenBox b) { return {b.x0 * 3 / 2, b.y0 * 3 / 2, b.x1 * 3 / 2, b.y1 * 3 / 2}; }

class PhotoAlbumRunTest : public testing_support::HeadlessRun {
protected:
    std::shared_ptr<engine::Texture> Shot(const std::string& name) const {
        return engine::Texture::LoadPNG(root + "/" + name);
    }
};

TEST_F(PhotoAlbumRunTest, TheShootsPhotoLandsInTheAlbumAndOnTheWallAndStaysThereAfterARestart) {
    ASSERT_EQ(Run("--scene HairstylingScene", "photo_album.txt", "visit"), 0)
        << engine::FileSystem::ReadText(root + "/visit.log");
    auto shoot = Shot("shoot.png");
    ASSERT_TRUE(shoot);

    // The album record holds the photo as a whole 24-bit PNG of the 1920 x 1080 view.
    const auto record = Saved<hairsalon::PhotoData>("PhotoData", hairsalon::PhotoData::Key(0));
    ASSERT_GT(record.bytes.size(), 1000u);
    EXPECT_EQ(record.bytes[0], 0x89);
    EXPECT_EQ(std::string(record.bytes.begin() + 1, record.bytes.begin() + 4), "PNG");
    EXPECT_EQ(record.bytes[25], 2);  // colour type: RGB
    std::string error;
    auto photo = engine::Texture::DecodePNG(record.bytes, error);
    ASSERT_TRUE(photo) << error;
    EXPECT_EQ(photo->width(), 1920);
    EXPECT_EQ(photo->height(), 1080);
    // The photo is the shoot as the screen showed it (without the controls).
    const Grid shootGrid = Cells(*shoot, kShoot);
    EXPECT_LT(Difference(Cells(*photo, InPhoto(kShoot)), shootGrid), 12.0);
    // The wall keeps the same photo as its newest picture.
    const auto wall = Saved<hairsalon::WallPhotoData>("WallPhotoData", hairsalon::WallPhotoData::Key(0));
    EXPECT_EQ(wall.bytes, record.bytes);

    // After a restart the album's first slot shows it: like the whole photo, unlike the slot
    // before the photo landed.
    ASSERT_EQ(Run("--scene GalleryScene", "photo_glance.txt", "gallery"), 0);
    auto gallery = Shot("glance.png");
    auto waiting = Shot("gallery_waiting.png");
    ASSERT_TRUE(gallery && waiting);
    const Grid whole = Cells(*photo, {0, 0, 1920, 1080});
    const double slot = Difference(Cells(*gallery, kSlot), whole);
    EXPECT_LT(slot, 20.0);
    EXPECT_GT(Difference(Cells(*waiting, kSlot), whole), slot + 15.0);

    // And the salon wall's first frame.
    std::filesystem::remove(root + "/glance.png");
    ASSERT_EQ(Run("--scene HairstylingScene", "photo_wall_glance.txt", "salon"), 0);
    auto salon = Shot("glance.png");
    ASSERT_TRUE(salon);
    const double framed = Difference(Cells(*salon, kWall), whole);
    EXPECT_LT(framed, 25.0);
    EXPECT_GT(Difference(Cells(*shoot, kWall), whole), framed + 15.0);
}

}  // namespace
