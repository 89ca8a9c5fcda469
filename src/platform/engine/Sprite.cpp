/*
 * Draws pictures whole, mirrored, stretched with fixed corners, or cut to a percentage. Each class
 * works out a source rectangle in the picture and a target rectangle in the node, and leaves the
 * rest to Renderer::drawQuad. Sources are measured from the picture's top left and targets from
 * the node's bottom left, so vertical positions are turned over between the two.
 */
#include "platform/engine/Sprite.h"

#include <algorithm>

Sprite::Sprite() {
    setAnchorPoint(Anchor::Center);
}

Sprite::Sprite(const std::string& picture) : Sprite() {
    setTexture(picture);
}

Sprite::Sprite(const std::string& picture, const Rect& part) : Sprite(Texture::get(picture), part) {}

Sprite::Sprite(Texture* texture, const Rect& part) : Sprite() {
    m_texture = texture;
    setTextureRect(part);
}

void Sprite::setTexture(const std::string& picture) {
    m_texture = Texture::get(picture);
    setTextureRect({{}, m_texture->size()});
}

void Sprite::setTextureRect(const Rect& part) {
    m_part = part;
    setContentSize(part.size());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    Rect source = m_part;
    // A negative width makes the texture coordinates run backwards while the target stays put: a
    // part from x 10 to 40 becomes x 40 with width -30.
    if (m_flippedX) source = {source.maxX(), source.y, -source.width, source.height};
    if (m_flippedY) source = {source.x, source.maxY(), source.width, -source.height};
    renderer.drawQuad(m_texture, source, {{}, getContentSize()}, toWorld, tint, m_blend);
}

NineSlice::NineSlice(const std::string& picture, Size size) : m_texture(Texture::get(picture)) {
    setAnchorPoint(Anchor::Center);
    setContentSize(size);
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    const float corner = std::min(m_texture->size().width, m_texture->size().height) / 3;
    // In a box too small for two full corners they shrink to half its shorter side, so that they
    // meet without overlapping. A 90 by 60 picture has corners of 20, drawn 15 wide in a box of 30
    // by 100.
    const float drawn = std::min({corner, getWidth() / 2, getHeight() / 2});
    drawNineSlice(renderer, m_texture, corner, {{}, getContentSize()}, drawn, toWorld, tint);
}

void drawNineSlice(Renderer& renderer, Texture* texture, float corner, const Rect& box, float boxCorner,
                   const Affine& toWorld, Color tint) {
    const Size from = texture->size();
    const float sourceX[] = {0, corner, from.width - corner, from.width};
    // Runs from the picture's bottom to its top, so that row 0 is the lowest in both source and
    // target. This is also why the source takes its y from row + 1, the upper edge.
    const float sourceY[] = {from.height, from.height - corner, corner, 0};
    const float targetX[] = {box.x, box.x + boxCorner, box.maxX() - boxCorner, box.maxX()};
    const float targetY[] = {box.y, box.y + boxCorner, box.maxY() - boxCorner, box.maxY()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{sourceX[column], sourceY[row + 1], sourceX[column + 1] - sourceX[column],
                              sourceY[row] - sourceY[row + 1]};
            const Rect target{targetX[column], targetY[row], targetX[column + 1] - targetX[column],
                              targetY[row + 1] - targetY[row]};
            renderer.drawQuad(texture, source, target, toWorld, tint);
        }
    }
}

ProgressTimer::ProgressTimer(const std::string& picture, From from)
    : m_texture(Texture::get(picture)), m_from(from) {
    setAnchorPoint(Anchor::Center);
    setContentSize(m_texture->size());
}

void ProgressTimer::setPercentage(float percentage) {
    // Written as a test for greater than zero so that NaN also gives 0.
    m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld, Color tint) {
    const Size whole = m_texture->size();
    // The picture is cut, not squeezed. For one of 100 by 40 at 25 percent, From::Top gives a
    // target 10 high at y 30 and a source at y 0, the top ten points; From::Right gives a width of
    // 25 at x 75 in both.
    Rect target{{}, whole};
    (m_from == From::Left || m_from == From::Right ? target.width : target.height) *= m_percentage / 100;
    if (m_from == From::Right) target.x = whole.width - target.width;
    if (m_from == From::Top) target.y = whole.height - target.height;
    const Rect source{target.x, whole.height - target.maxY(), target.width, target.height};
    renderer.drawQuad(m_texture, source, target, toWorld, tint);
}
