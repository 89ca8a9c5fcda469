#pragma once

#include "restaurant/GameTopLayer.h"

#include <array>

class Chef;

/// The recipe sheet over a chef's cook panel: what a dish takes and brings, and the button that starts a
/// batch of it.
class GameTop_Cook : public GameTopLayer {
public:
    /// The tag of the start button, and the code that the delegate gets once a batch has begun.
    static constexpr int kStarted = 0;

    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    void setChef(Chef* cook) { chef = cook; }
    /// Shows a batch of one. A recipe that is not owned selects nothing.
    void setSelectedFood(int dishId);
    int getSelectedFood() const { return selectedFood; }
    /// After an upgrade or a change of totems, which alter the batch's time and limit.
    void chefChanged();
    /// Takes the ingredients as far as they go: only the start button asks whether there are enough.
    void startMake();

private:
    void setUI();
    void addIngredients();
    void setMakeLabel(int count);
    int batchMaximum() const;
    bool fillTooltip(ShortInfoPopup& tooltip, Vec2 location) const;

    Chef* chef = nullptr;
    int selectedFood = 0;
    int batchCount = 1;
    Node* recipeContent = nullptr; ///< Everything that depends on the recipe.
    std::array<Label*, 4> needLabels{};
    Label* batchCaption = nullptr;
    Label* timeLabel = nullptr;
    Label* priceLabel = nullptr;
    MenuItem* startButton = nullptr;
};
