#pragma once

#include "restaurant/GameBottomLayer.h"

class GameTop_Hero;

/// The heroes tab: every hero in the chosen order. A tap opens the hero panel.
class GameBottom_Hero : public GameBottomLayer {
public:
    bool init() override;
    void showLayer() override;
    void menuButtonClicked(MenuItem* item) override;
    void GameTopCallback(int code, Node* panel) override;

    /// Makes the grid anew, with nobody selected.
    void setHeroList();

private:
    void setHeroInfo(Node* cell, int seq);
    void cellTapped(const Node* cell);

    GameTop_Hero* heroPanel = nullptr;
    ScrollLayer* grid = nullptr;
    MenuItem* sortButton = nullptr;
    Node* selection = nullptr;
};
