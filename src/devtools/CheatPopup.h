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
        int tag;
        const char* label;
        Action action;
        Color color = Colors::Brown;
    };

    std::vector<TextButton> mainButtons();
    /// Two columns, 70 points apart, the first row 60 below the top; `left` moves the whole grid right.
    void addTextButtons(Menu* menu, const std::vector<TextButton>& buttons, float left);
    void perform(int tag);
    void toggleGameSpeed(MenuItem* button);

    Menu* openSubMenu();
    MenuCallback subMenuCallback();
    void subMenuButtonClicked(MenuItem* item);
    void closeSubMenu();
    void removeSubMenu(Menu* closed);

    void addCheatAddMoney();
    void addCheatShowVideoAds();
    void addCheatLogin();
    void addCheatGooglePlayService();
    void addCheatNpc();
    void addCheatFood();
    void addCheatFoodRecipe();
    void addCheatMaterial();
    void addCheatHeroSubMenu();

    std::map<int, Action>
        actions; ///< By tag, of the text buttons of the panel and of every sub-menu opened so far.
    Menu* subMenu = nullptr;
};
