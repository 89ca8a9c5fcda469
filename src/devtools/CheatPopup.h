#pragma once

#include "framework/CommonPopup.h"

#include <functional>
#include <map>
#include <vector>

/// The developer panel, which the title screens offer under the developer switch. Every button acts at once
/// and says nothing. Its labels are Korean in every language. Reports Closed.
class CheatPopup : public CommonPopup, public CommonPopupDelegate {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;
    void popupCallback(int code, int value) override;

private:
    using Action = std::function<void()>;

    struct TextButton {
        const char* label;
        Action action;
        Color color = Colors::Brown;
    };
    /// Rows move closer together, and their buttons shrink, until all fit the page.
    struct Grid {
        int columns;
        float rowHeight;
    };

    std::vector<TextButton> mainButtons();
    void addTextButtons(Menu* menu, int firstTag, const std::vector<TextButton>& buttons);
    /// A sub-menu with a button for each object, tagged from `firstTag` on.
    void addPictureGrid(int firstTag, const std::vector<int>& ids, Grid grid, MenuItem* (*makeButton)(int id),
                        void (*action)(int id));
    void placeButton(Menu* menu, MenuItem* button, Grid grid, int index, int count);
    void perform(int tag);
    void toggleGameSpeed();

    Menu* openSubMenu();
    MenuCallback subMenuCallback();
    void subMenuButtonClicked(MenuItem* item);
    void removeSubMenu();

    void addCheatAddMoney();
    void addCheatShowVideoAds();
    void addCheatLogin();
    void addCheatGooglePlayService();
    void addCheatNpc();
    void addCheatFood();
    void addCheatFoodRecipe();
    void addCheatMaterial();
    void addCheatHeroSubMenu();

    std::map<int, Action> actions; ///< By tag, of the main buttons and those of every sub-menu opened so far.
    Menu* subMenu = nullptr;
};
