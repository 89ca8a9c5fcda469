#pragma once

#include "framework/CommonScene.h"
#include "restaurant/RestaurantCodes.h"
#include "state/Codes.h"

#include <array>

class CommonLayer;
class DungeonLayer;
class GameLayer;
class Label;
class VillageLayer;

/// The scene of normal play. It builds the village, the restaurant and the dungeon once, shows one of them,
/// and lays the player's money over it.
class GameScene : public CommonScene, public CommonLayerDelegate {
public:
    /// The running scene if it is this one, else null.
    static GameScene* running();

    bool init() override;
    void update(float dt) override;
    void networkCallback(dataEventCode event) override;
    std::optional<GameState> shownScreen() const override { return gameState; }
    /// By LayerCallbackCode.
    void layerCallback(int type, int value) override;

    GameState getGameState() const { return gameState; }
    void setGameState(GameState state);
    void setMoneyLabel();
    /// Lets the kitchen and the expeditions catch up on the time spent in the background.
    void returnToforegroundCallback();
    /// A purchase was granted; the index is -1 when a coupon has removed the banner.
    void inappCompleteCallback(int productIndex, bool bannerRemoved);

    GameLayer* restaurant = nullptr;
    DungeonLayer* dungeon = nullptr;
    VillageLayer* village = nullptr;

private:
    void setData();
    bool addScreens();
    void setTopUi();
    void showNoConnectionNotice();

    Layer* topBar = nullptr;
    std::array<Label*, 3> moneyLabels{}; ///< By MoneyType: gold, medals, gems.
    GameState gameState = GameState::Restaurant;
};
