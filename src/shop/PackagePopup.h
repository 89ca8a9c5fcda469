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
    /// A row for each PackageIndex, which is also its tag.
    void showPackages(const std::vector<int>& packages);
    /// Null when the package is not listed.
    Node* priceButtonOf(int package) const;

private:
    void buy(int package);

    ScrollLayer* list = nullptr;
    int boughtCode = PopupCallbackCode::Closed;
};

/// The main game's packages. Reports Closed, also after a purchase.
class PackagePopup : public PackageListPopup {
public:
    bool init() override;

private:
    void setPackage();
    void updateSec();
};

/// The package of an event village. Reports Closed or kBought.
class PackageDarkvilPopup : public PackageListPopup {
public:
    static constexpr int kBought = 7;

    bool init() override;
    void setPackage(int event);
};
