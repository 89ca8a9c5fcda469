#pragma once

#include "framework/CommonPopup.h"

/// The base of a list of one-time store packages. A tap on one starts its purchase, and the popup closes once
/// that is granted.
class PackageListPopup : public CommonPopup, public NetworkDelegate {
public:
    void menuButtonClicked(MenuItem* item) override;
    void networkCallback(int requestType, int state, int a, int b) override;

protected:
    /// `drop` is how far below the banner the list begins; `boughtCode` is reported after a purchase.
    void addPackageList(float drop, int boughtCode);
    /// A row for each PackageIndex; `priceButton` is where the price button's lower-right corner stands.
    void showPackages(const std::vector<int>& packages, Vec2 priceButton);
    /// The tag of the row at that place in the list, which sells that store product.
    virtual int rowTag(int index, int product) const = 0;
    /// Null when no row has the tag.
    Node* rowAt(int tag) const;
    /// Whether the log hears of the row that is bought.
    bool logsPurchases = false;

private:
    void buy(int tag);

    ScrollLayer* list = nullptr;
    std::vector<int> rowProducts;
    int boughtCode = PopupCallbackCode::Closed;
};

/// The main game's packages. Reports Closed, also after a purchase.
class PackagePopup : public PackageListPopup {
public:
    bool init() override;

private:
    void setPackage();
    void updateSec();
    /// Rows go by their place in the list.
    int rowTag(int index, int product) const override;
};

/// The package of an event village. Reports Closed or kBought.
class PackageDarkvilPopup : public PackageListPopup {
public:
    static constexpr int kBought = 7;

    bool init() override;
    void setPackage(int event);

private:
    /// The row goes by its store product.
    int rowTag(int index, int product) const override;
};
