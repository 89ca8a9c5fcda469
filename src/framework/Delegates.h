// The small interfaces through which results travel back to whoever opened a popup, panel or figure.
// The reporter keeps a plain pointer: its owner outlives it or removes it first. The codes that an
// interface carries belong to the feature that reports them.
#pragma once

enum class dataEventCode;
class Customer;
class Node;

/// Codes of the framework's own popups. Feature popups add theirs; sort popups report the sort code.
namespace PopupCallbackCode {
enum : int {
    Closed = 0,
    Ok = 1,
    TalkFinished = 100,    ///< value: the dialogue's return value
    TalkNextLine = 101,    ///< value: lines started so far
    SpotlightTapped = 400, ///< unless the spotlight was given a return tag
    SortDismissed = 6100,
};
}

class CommonPopupDelegate {
public:
    virtual ~CommonPopupDelegate() = default;
    virtual void popupCallback(int code, int value) = 0;
};

class CommonLayerDelegate {
public:
    virtual ~CommonLayerDelegate() = default;
    virtual void layerCallback(int type, int value) = 0;
};

/// Hears the database's events when its scene replays them.
class DatabaseDelegate {
public:
    virtual ~DatabaseDelegate() = default;
    virtual void networkCallback(dataEventCode event) = 0;
    virtual void userDataComplete(dataEventCode event) = 0;
};

class NetworkDelegate {
public:
    virtual ~NetworkDelegate() = default;
    virtual void networkCallback(int requestType, int state, int a, int b) = 0;
};

class VideoAdsDelegate {
public:
    virtual ~VideoAdsDelegate() = default;
    virtual void videoAdsCallback(bool rewarded) = 0;
};

class SpinesDelegate {
public:
    virtual ~SpinesDelegate() = default;
    /// A non-looping animation has ended.
    virtual void animationEnd(const char* /*name*/) {}
};

class GameTopDelegate {
public:
    virtual ~GameTopDelegate() = default;
    virtual void GameTopCallback(int code, Node* panel) = 0;
};

class GameBottomDelegate {
public:
    virtual ~GameBottomDelegate() = default;
    virtual void GameBottomCallback(int type, int value) = 0;
};

class ChefDelegate {
public:
    virtual ~ChefDelegate() = default;
    virtual void ChefCallback(int foodId) = 0;
};

class CustomerDelegate {
public:
    virtual ~CustomerDelegate() = default;
    virtual void customerCallback(Customer* visitor, int code) = 0;
};

class DungeonDelegate {
public:
    virtual ~DungeonDelegate() = default;
    virtual void dungeonCallback(int type, int dungeonNum) = 0;
};

class ContestBottomLayerDelegate {
public:
    virtual ~ContestBottomLayerDelegate() = default;
    virtual void ContestBottomCallback(int kind, int value) = 0;
};

class ContestBossDelegate {
public:
    virtual ~ContestBossDelegate() = default;
    virtual void ContestBossCallback(int dropType, int level) = 0;
};
