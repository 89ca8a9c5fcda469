#pragma once

#include "framework/TabStrip.h"
#include "restaurant/GameBottomLayer.h"

#include <array>

class Chef;
class GameTop_Cook;

/// One chef's recipes, upgrades and totems. It is the kitchen's child, and reports Closed to it when it is
/// closed or a batch is started.
class GameBottom_Cook : public GameBottomLayer, public CommonPopupDelegate {
public:
    enum Tab { Recipes = 0, Upgrades = 1, Totems = 2, TabCount };

    bool init() override;
    void onTouchEnded(const Touch& touch) override;
    void menuButtonClicked(MenuItem* item) override;
    void GameTopCallback(int code, Node* panel) override;
    /// From the totem popups and the tutorial's spotlights.
    void popupCallback(int code, int value) override;

    void setChef(Chef* chef);
    /// Refills one tab.
    void setRecipeList(int tab);
    void checkTutorial();

private:
    void setUi(int tab);
    void setState(int tab);
    /// The kitchen keeps that flag, and hands the restaurant's touch over.
    void setTopLayerShow(bool shown);
    void close();
    /// Lights a place for the tutorial; a tap on it comes back as `code`.
    void pointAt(Vec2 fromCenter, int code);

    void fillRecipes();
    void recipeTappedAt(Vec2 point);
    void selectRecipe(int dishId);
    void markSelectedRecipe();

    void fillUpgrades();
    void setUpgradePanel(Node* box);
    void upgrade(Node* box);

    void fillTotems();
    void fillTotemBonuses();
    void totemTapped(int tag);
    void totemsChanged();

    int chefNumber = 0;
    bool closed = false;
    TabStrip tabs;
    std::array<ScrollLayer*, TabCount> lists{};
    GameTop_Cook* recipeSheet = nullptr;
    Node* bonusBox = nullptr;
};
