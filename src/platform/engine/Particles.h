#pragma once

#include "platform/engine/Node.h"

class Texture;

/// Rain or snow that falls from the node's position.
class Particles : public Node {
public:
    struct Recipe {
        std::string picture; // empty for a soft white dot
        float spreadX = 0;   // to either side of the node
        float speed = 0;     // points a second
        float speedVariance = 0;
        float drift = 0; // greatest sideways speed
        float life = 0;  // seconds
        float perSecond = 0;
        float size = 0;
        float sizeVariance = 0;
        Color startColor;
        Color endColor;
    };

    static Recipe rain();
    static Recipe snow();

    explicit Particles(Recipe recipe);

    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float age;
    };

    float spread();

    Recipe m_recipe;
    Texture* m_texture;
    std::vector<Particle> m_particles;
    float m_owed = 0;
    uint32_t m_chance;
};
