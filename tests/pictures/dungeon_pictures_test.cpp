// Pictures of both dungeons as the test player runs through them: the first room with its spiked plates, the boss
// awake in its hall, the hall once it has fallen, the chest broken open, and the island again. `KELVANE_PICTURES=DIR`
// keeps them.
#include "pictures/photographer.h"
#include "shipped/dungeon_run.h"

namespace Testing {
namespace {

class DungeonPictures : public DungeonRun {
protected:
    void SetUp() override {
        DungeonRun::SetUp();
        photographer = std::make_unique<Photographer>();
    }
    void Moment(const Dungeon& dungeon, const std::string& moment) override {
        const auto file = folder / fmt::format("dungeon-{}-{:02}-{}.png", dungeon.id, ++taken, moment);
        photographer->Shoot(file);
        EXPECT_TRUE(std::filesystem::exists(file));
    }

    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
    std::unique_ptr<Photographer> photographer;
    int taken = 0;
};

TEST_F(DungeonPictures, TheCrypt) {
    WriteSave(FOUR_MAPS);
    StartGame();
    RunThrough(CRYPT);
}

TEST_F(DungeonPictures, TheCryptsCorners) {
    WriteSave(FOUR_MAPS);
    StartGame();
    RestAtTheWellAndStirTheGolem();
}

TEST_F(DungeonPictures, TheFrostCavesIcedChestAndFallenWayOut) {
    WriteSave(FOUR_MAPS_AFTER_THE_CRYPT);
    StartGame();
    ThawTheFrostCave();
}

TEST_F(DungeonPictures, TheFrostCave) {
    WriteSave(FOUR_MAPS_AFTER_THE_CRYPT);
    StartGame();
    RunThrough(FROST_CAVE);
}

}  // namespace
}  // namespace Testing
