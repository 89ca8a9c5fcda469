#include "framework/HightlightLayer.h"

#include "framework/Figures.h"
#include "state/GameData.h"

namespace {
constexpr int kArrowTag = 401;
constexpr float kTapRadius = 100;
constexpr float kArrowRoom = 100; // above the target; with less, the arrow points up from below
constexpr float kFadeSeconds = 0.2f;
} // namespace

bool HightlightLayer::init() {
    // The highlight draws its own shade, so it skips the popup's dimming layer.
    if (!CommonLayer::init()) return false; // NOLINT(bugprone-parent-virtual-call)
    darkLayer = ui::addShade(this, 128, 30);
    spot = ui::addSprite(this, "mask_circle.png", ui::Place().z(40).scale(0));
    spot->setBlendFunc({BlendFactor::DstColor, BlendFactor::One}); // doubles what the shade has halved
    arrow = ui::addLoop(this, "tutorial_arrow", "animation", ui::Place().z(50).tag(kArrowTag));
    setSwallowTouches(true);
    return true;
}

void HightlightLayer::setTargetPos(Vec2 target) {
    targetPos = target;
    spot->setPosition(target);
    spot->runAction(act::scaleTo(kFadeSeconds, 1.2f));
    arrow->setPosition(target);
    const bool nearTop = target.y > winSize().height - kArrowRoom - GameData::getInstance()->bannerHeight;
    arrow->setScaleY(nearTop ? -1 : 1);
}

void HightlightLayer::onTouchEnded(const Touch& touch) {
    if (touch.location.distance(targetPos) >= kTapRadius) return;
    setTouchEnabled(false);
    report(returnTag == kNoTag ? PopupCallbackCode::SpotlightTapped : returnTag);
}

void HightlightLayer::hideLayer() {
    darkLayer->runAction(act::fadeOut(kFadeSeconds));
    spot->runAction(act::scaleTo(kFadeSeconds, 1));
    runAction(act::sequence(act::delay(kFadeSeconds), act::removeSelf()));
}
