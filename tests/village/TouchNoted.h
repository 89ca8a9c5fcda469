#pragma once

#include "framework/CommonPopup.h"
#include "support/Hands.h"
#include "support/StepRecorder.h"

#include <functional>
#include <string>

/// A layer that notes each switch of its touch among a recorder's lines, with the popups it holds at that
/// moment and whatever `detail` adds: "touch off over BuildingPopup".
template <class Layer>
class TouchNoted : public Layer {
public:
    void setTouchEnabled(bool on) override {
        if (recorder) {
            std::string line = on ? "touch on" : "touch off";
            for (const Node* child : this->getChildren())
                if (dynamic_cast<const CommonPopup*>(child)) line += " over " + hands::className(*child);
            if (detail) line += " " + detail();
            recorder->note(StepRecorder::Popup, line);
        }
        Layer::setTouchEnabled(on);
    }

    StepRecorder* recorder = nullptr;
    std::function<std::string()> detail;
};
