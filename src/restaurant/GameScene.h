#pragma once

#include "framework/CommonScene.h"

/// The scene of normal play. Made by `create<GameScene>()`.
class GameScene : public CommonScene {
public:
    /// A purchase was granted, or with InappProduct::Unknown a coupon has removed the banner.
    void inappCompleteCallback(int /*productIndex*/, bool /*bannerRemoved*/) {}
};
