#pragma once

class Node;
class Scene;

/// What scenes and dialogs need from the app around them. The shell implements it; left alone, it does
/// nothing.
class FrameworkHost {
public:
    virtual ~FrameworkHost() = default;

    /// The installed host, or one that does nothing.
    static FrameworkHost& get();
    /// Not owned. Null goes back to the host that does nothing.
    static void install(FrameworkHost* host);

    /// Opens the game's page in the store.
    virtual void openStorePage() {}
    virtual void exitGame() {}
    virtual void showInterstitialAds() {}
    virtual void showBannerView() {}
    /// A new re-entry scene, or null.
    virtual Scene* createTitleTempScene() { return nullptr; }
    /// A villager as the truck's visitors show it, standing idle at the given scale; left alone, the bare
    /// figure of the villager.
    virtual Node* makeVisitorFigure(int npcId, float scale);
};
