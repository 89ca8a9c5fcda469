/*
 * Makes falling weather out of small tinted quads. Each update adds the particles that have come
 * due along a line at the node's origin, moves and ages them all, and drops those past their life;
 * drawing then blends each one's colour by its age. The recipe sets the rates, ranges and colours,
 * and positions are in the node's own space, so moving the node moves what is already falling.
 */
#include "platform/engine/Particles.h"

#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"

#include <algorithm>

namespace {

Texture* softDot() {
    constexpr int kSide = 32;
    static Texture* const texture = [] {
        Bitmap dot{kSide, kSide, {}};
        for (int i = 0; i < kSide * kSide; ++i) {
            // Distance from the middle of the 32 pixels, as a share of half the side. The dot is
            // solid up to 0.6, at half strength at 0.8 and gone at 1.
            const float radius = Vec2{i % kSide, i / kSide}.distance({15.5, 15.5}) / (kSide / 2.f);
            dot.pixels.insert(dot.pixels.end(), 4,
                              static_cast<uint8_t>(255 * std::clamp((1 - radius) * 2.5f, 0.f, 1.f)));
        }
        auto* made = new Texture(kSide, kSide);
        made->paste(dot, 0, 0);
        return made;
    }();
    return texture;
}

Color between(Color from, Color to, float t) {
    const auto mix = [t](int a, int b) { return a + static_cast<int>(static_cast<float>(b - a) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

} // namespace

// About 20 * 4 = 80 drops at a time, each falling some 400 * 4 = 1600 points.
Particles::Recipe Particles::rain() {
    return {.spreadX = 320,
            .speed = 400,
            .speedVariance = 60,
            .drift = 20,
            .life = 4,
            .perSecond = 20,
            .size = 4,
            .sizeVariance = 2,
            .startColor = {179, 204, 255},
            .endColor = {179, 204, 255, 128}};
}

// Slow and long-lived: about 400 flakes at a time, falling some 900 points each.
Particles::Recipe Particles::snow() {
    return {.spreadX = 1200,
            .speed = 45,
            .speedVariance = 20,
            .drift = 15,
            .life = 20,
            .perSecond = 20,
            .size = 10,
            .sizeVariance = 5,
            .startColor = Color::White,
            .endColor = {255, 255, 255, 60}};
}

Particles::Particles(Recipe recipe)
    : m_recipe(std::move(recipe)),
      m_texture(m_recipe.picture.empty() ? softDot() : Texture::get(m_recipe.picture)), m_chance(runSeed()) {
    scheduleUpdate();
}

/// From -1 to 1. Weather has a generator of its own, so that it never changes the luck of the game.
float Particles::spread() {
    m_chance = m_chance * 1664525u + 1013904223u;
    // Keeps the upper bits, since the low ones of such a generator repeat soonest.
    return static_cast<float>(m_chance >> 8) / (1 << 23) - 1;
}

void Particles::update(float dt) {
    // The fraction left over carries to the next frame. At 20 a second and 60 frames a second each
    // frame adds a third, so about every third one makes a particle.
    for (m_owed += dt * m_recipe.perSecond; m_owed >= 1; --m_owed) {
        m_particles.push_back(
            {{spread() * m_recipe.spreadX, 0},
             {spread() * m_recipe.drift, -m_recipe.speed + spread() * m_recipe.speedVariance},
             m_recipe.size + spread() * m_recipe.sizeVariance,
             0});
    }
    for (Particle& particle : m_particles) {
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    // Erasing after ageing keeps age / life below 1 in `draw`, so no colour runs past its end.
    std::erase_if(m_particles, [this](const Particle& particle) { return particle.age >= m_recipe.life; });
}

void Particles::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    for (const Particle& particle : m_particles) {
        const Size size{particle.size, particle.size};
        const Color color = between(m_recipe.startColor, m_recipe.endColor, particle.age / m_recipe.life);
        renderer.drawQuad(m_texture, {{}, m_texture->size()}, {particle.position - size.center(), size},
                          toWorld, color * tint);
    }
}
