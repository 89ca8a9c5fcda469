#pragma once

#include "framework/CommonLayer.h"
#include "framework/TabStrip.h"
#include "restaurant/RestaurantCodes.h"

class GameTopLayer;

/// The base of the panels that slide into the lower half of the restaurant screen. A subclass runs the
/// base's `init` and builds on `slidingLayer` or in `listBox`.
class GameBottomLayer : public CommonLayer, public GameTopDelegate {
public:
    bool init() override;
    /// Switches `buttonMenu` too, but not the tabs.
    void setTouchEnabled(bool on) override;
    /// Switches the restaurant screen, whose bottom menu stays usable either way.
    virtual void setParentTouchEnabled(bool on);
    virtual void showLayer();
    /// Takes the top panel down with it.
    virtual void hideLayer();
    virtual void destroyLayer() {}
    /// Lays a strip of tabs tagged `first` to `last`, and lowers the list box. The subclass writes on them
    /// and disables the open one.
    virtual void setButton(int first, int last);
    /// One more tab, at the right end.
    virtual void setButtonLast(int tag);
    virtual void menuButtonClicked(MenuItem* /*item*/) {}
    /// Answers the closing of the top panel.
    void GameTopCallback(int code, Node* panel) override;

    /// The starting state, without a slide.
    void setBaseLayer(bool shown);
    /// Notes that the top panel went up or down, and hands the restaurant's touch over.
    void setTopLayerShow(bool shown);
    Vec2 getBasePosition() const { return {0, -20}; }
    Vec2 getMovePosition() const { return {0, -winSize().height / 2}; }

    /// `setButton` with captions, for tabs tagged from `firstTag` on, in pale letters outlined in brown. Each
    /// panel gives the size that its captions have in the current language.
    TabStrip addTabs(const std::vector<int>& captions, int firstTag, float fontSize = kTabCaptionSize);
    static constexpr float kTabCaptionSize = 22;
    /// By how much the panel is higher on a tall screen.
    static float extraHeight();
    /// The view of a list in `listBox`, lengthened downwards by that much.
    static Rect downToBottomMenu(const Rect& view);
    /// In `buttonMenu`, at the right end of the tab strip.
    void addCloseButton(int tag);
    /// Takes a hidden top panel as this one's: its child, which does not slide, and its reporter.
    void setTopPanel(GameTopLayer* panel);
    /// Tells the delegate a GameBottomCode.
    void report(int type, int value = 0);
    /// For buttons that call `menuButtonClicked`.
    MenuCallback menuCallback();

    GameBottomDelegate* delegate = nullptr;
    Layer* slidingLayer = nullptr;
    Menu* buttonMenu = nullptr;
    Menu* tabMenu = nullptr;
    Sprite* listBox = nullptr; ///< 610 by 500; its lower part lies behind the bottom menu.
    GameTopLayer* topPanel = nullptr;
    bool topLayerShown = false;

private:
    void addTab(int tag, float x);
    void placeSlidingLayer(Vec2 position);
};
