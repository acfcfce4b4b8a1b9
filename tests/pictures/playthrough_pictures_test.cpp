// Pictures of the whole game as the test player plays it from a new game to the end: the first frame, harvesting,
// paying and what was built, a station, a camp fight, the panels, each place, each dungeon and its boss, and game over.
// `KELVANE_PICTURES=DIR` keeps them.
#include "pictures/photographer.h"
#include "shipped/playthrough.h"

namespace Testing {
namespace {

class PlaythroughPictures : public Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        photographer = std::make_unique<Photographer>();
    }
    /// The first time each moment comes.
    void Moment(const std::string& moment) override {
        if (!taken.insert(moment).second) return;
        photographer->Shoot(folder / fmt::format("playthrough-{:02}-{}.png", taken.size(), moment));
    }
    void Moment(const Dungeon&, const std::string&) override {}

    TemporaryFolder temporary;
    std::filesystem::path folder = Photographer::Folder(temporary.path);
    std::unique_ptr<Photographer> photographer;
    std::set<std::string> taken;
};

TEST_F(PlaythroughPictures, FromANewGameToTheEnd) {
    PlayToTheEnd(nullptr);
    ExpectTheEnd();
    for (const char* moment : {"first-frame", "harvesting", "paying-Hut", "built-Hut", "station", "quarry",
                               "camp-fight", "skins-panel", "game-over", "dungeon-gate", "crypt", "crypt-boss", "ridge",
                               "shore", "frost_cave", "frost_cave-boss", "built-Beacon", "home"}) {
        EXPECT_TRUE(taken.contains(moment)) << moment;
    }
}

}  // namespace
}  // namespace Testing
