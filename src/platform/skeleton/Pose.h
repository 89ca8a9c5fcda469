#pragma once

#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

/// Where every bone stands and what every slot shows, at one moment.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<SlotPose> slots;

    /// Back to the setup pose, each slot showing the attachment given for it.
    void reset(const SkeletonData& data, const std::vector<int>& attachments);
    /// To be called on a pose that was just reset.
    void apply(const Animation& animation, float time);
    /// Moves towards an earlier pose by a share from 0 to 1. Attachments stay.
    void mixWith(const Pose& earlier, float share);
};

} // namespace skeleton
