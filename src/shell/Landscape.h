#pragma once

#include "platform/engine/Node.h"

#include <array>

/// The endless road of the title screens: a village passing by in five layers behind the driving truck.
class Landscape : public Node {
public:
    struct Look {
        /// The skin that the truck's figure comes with.
        static constexpr int kDefaultWagon = 0;

        int village = 0; ///< A VillageType.
        int wagon = 1;   ///< The number of the truck's skin, or kDefaultWagon.
        bool skyMoves = false;
        int truckZ = 0; ///< The road goes in front of the truck at z 1, after it.
    };

    /// The player's own village and truck.
    static Look playersLook();

    explicit Landscape(Look look) : look(look) {}
    bool init() override;
    void update(float dt) override;

    /// The scenery stops, and the truck drives off to the left.
    void driveOff();

private:
    /// Two copies of a picture that take turns at entering from the left.
    struct Strip {
        std::array<Node*, 2> copies;
        float speed;
        float overlap;
    };

    /// The second copy goes to the left of the first, or else to its right.
    void addStrip(const std::string& picture, float y, float speed, float overlap, bool secondOnLeft = true,
                  int z = 0);

    Look look;
    std::vector<Strip> strips;
    Node* truck = nullptr;
};
