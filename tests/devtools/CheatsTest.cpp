#include "devtools/Cheats.h"
#include "state/StateTest.h"

using testing::ElementsAre;

namespace {

class Cheats : public StateTest {
protected:
    Cheats() {
        signIn();
        inventory->addItem(10000103, 3);
        data->addHeroById(10050001);
    }

    /// What memory holds when the first of the player's records is removed online.
    struct AtFirstRemoval : backend::WriteObserver {
        AtFirstRemoval() { backend::setWriteObserver(this); }
        ~AtFirstRemoval() override { backend::setWriteObserver(nullptr); }
        void written(Kind kind, const std::string&, const backend::Variant& value) override {
            if (seen || kind != Kind::Set || !value.is_null()) return;
            seen = true;
            ingredient = UserInventory::getInstance()->getItemCnt(10000103);
            heroes = std::ssize(GameData::getInstance()->heroes);
            dress = GameData::getSavedDress();
        }
        bool seen = false;
        int64_t ingredient = -1;
        int64_t heroes = -1;
        int dress = 0;
    };
};

} // namespace

// The reset forgets the inventory first and the rest of the player after the records have gone.
TEST_F(Cheats, ResetEmptiesTheInventoryBeforeTheRecordsGoOnline) {
    GameData::setSavedDress(10190002);
    const AtFirstRemoval removal;
    cheats::wipeAndReload();
    ASSERT_TRUE(removal.seen);
    EXPECT_EQ(removal.dress, ObjectId::StarterDress);
    EXPECT_EQ(removal.ingredient, 0);
    EXPECT_EQ(removal.heroes, 1);
    EXPECT_TRUE(data->heroes.empty());
}

TEST_F(Cheats, ErasureForgetsThePlayerInMemoryBeforeTheRecordsGoOnline) {
    const AtFirstRemoval removal;
    cheats::eraseAndQuit();
    ASSERT_TRUE(removal.seen);
    EXPECT_EQ(removal.ingredient, 0);
    EXPECT_EQ(removal.heroes, 0);
    EXPECT_EQ(database->getCurrentUser(), nullptr);
}
