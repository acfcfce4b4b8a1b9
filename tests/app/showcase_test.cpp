// Runs the real program on the staged scene and reads its picture: the card and the burst of chips must show.
#include <cstdlib>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/paths.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
};

// Takes pictures of the staged scene by running the program on a changed copy of the content, so
// the shipped files stay as they are. The runs of one test share a save folder.
class Showcase : public testing::Test {
protected:
    /// The shipped content starting on the staged scene; `edit` may change the scene's text first.
    Surface Shoot(const std::string& name, const std::function<void(std::string&)>& edit = {}) {
        // Each call needs its own name within a test: without an overwrite option, fs::copy fails
        // on files that are already there.
        const fs::path content = folder.path / name;
        fs::copy(ShippedContent(), content, fs::copy_options::recursive);
        std::string settings = ReadFile(content / "settings.yaml");
        const std::string start = "startScene: base";
        // The function returns a value, so gtest's ASSERT macros can't be used here. If the line
        // is missing, the replace below gets npos and throws, which ends the test.
        EXPECT_NE(settings.find(start), std::string::npos);
        WriteFile(content / "settings.yaml",
                  settings.replace(settings.find(start), start.size(), "startScene: showcase"));
        std::string scene = ReadFile(content / "scenes/showcase.yaml");
        if (edit) edit(scene);
        WriteFile(content / "scenes/showcase.yaml", scene);
        const fs::path shot = folder.path / (name + ".png");
        const std::string command = "env SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 " +
                                    GameProgram().string() + " --content " + content.string() + " --save-dir " +
                                    (folder.path / "save").string() + " --frames 120 --screenshot " + shot.string() +
                                    " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        // A picture that can't be loaded gives a null Surface, which the caller must check. The
        // conversion to RGB24 fixes three bytes a pixel in the order red, green, blue, which At
        // relies on.
        const Surface loaded(IMG_Load(shot.string().c_str()), SDL_FreeSurface);
        return Surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr,
                       SDL_FreeSurface);
    }

    // Rows are stepped by pitch because a row may be padded beyond its pixels: x 2 in row 1 starts
    // at byte pitch + 6. The position is not checked and must lie inside the picture.
    static Rgb At(const SDL_Surface& picture, int x, int y) {
        const auto* pixel = static_cast<const std::uint8_t*>(picture.pixels) + y * picture.pitch + x * 3;
        return {pixel[0], pixel[1], pixel[2]};
    }

    TemporaryFolder folder;
};

TEST_F(Showcase, ThePictureIsPortraitWithTheCardNearTheTopAndTheBurstOfChipsOverTheGround) {
    const Surface shown = Shoot("shown");
    // The second picture differs from the first only in the inactive burst. The ASSERT leaves just
    // the lambda, so a missing burst is recorded as a failure while the run still goes on.
    const Surface still = Shoot("still", [](std::string& scene) {
        const std::string burst = "{name: ChipBurst,";
        ASSERT_NE(scene.find(burst), std::string::npos);
        scene.replace(scene.find(burst), burst.size(), burst + " active: false,");
    });
    // These checks come before any pixel is read, since the loops below use fixed positions.
    ASSERT_TRUE(shown && still);
    ASSERT_EQ(shown->w, 540);
    ASSERT_EQ(shown->h, 960);

    // The card's cream panel, at the top centre where the ground would otherwise be green.
    int creamy = 0;
    // The strip is 20 rows of 420 pixels, 8400 in all, and more than half of them, over 4200, must
    // be cream. The blue limit keeps out yellow, and red at least as strong as green keeps out
    // pale green.
    for (int y = 215; y < 235; ++y) {
        for (int x = 60; x < 480; ++x) {
            const Rgb pixel = At(*shown, x, y);
            creamy += pixel.r > 200 && pixel.b > 170 && pixel.r >= pixel.g;
        }
    }
    EXPECT_GT(creamy, 20 * 420 / 2);

    int changed = 0;
    for (int y = 0; y < shown->h; ++y) {
        for (int x = 0; x < shown->w; ++x) {
            const Rgb a = At(*shown, x, y), b = At(*still, x, y);
            // A pixel counts once its three channel differences add up to more than 30, so slight
            // shifts in shade are ignored: 10 in each channel is exactly 30 and doesn't count.
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
        }
    }
    EXPECT_GT(changed, 100) << "the chips are not drawn";
}

}  // namespace
}  // namespace Testing
