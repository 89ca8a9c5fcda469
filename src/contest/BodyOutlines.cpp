/*
 * Draws a world's shapes and joints as white lines through Box2D's debug drawing. The solid
 * variants fall back on the plain ones, circles become polygons and polygons become segments, so
 * shapes and joints alike end in DrawSegment, which converts metres to points.
 */
#include "contest/BodyOutlines.h"

#include "contest/BoardPieces.h"

namespace {

class OutlinePen : public b2Draw {
public:
    OutlinePen(Renderer& renderer, const Affine& toWorld) : renderer(renderer), toWorld(toWorld) {
        SetFlags(e_shapeBit | e_jointBit);
    }

    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color&) override {
        renderer.drawLine(toPoints(from), toPoints(to), toWorld, Color::White);
    }
    void DrawPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        // The modulo closes the outline: after the last corner comes corner 0.
        for (int i = 0; i < count; ++i)
            DrawSegment(corners[i], corners[(i + 1) % count], color);
    }
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override {
        constexpr int kCorners = 16;
        b2Vec2 corners[kCorners];
        // Sixteen corners, 22.5 degrees apart, stand in for the circle.
        for (int i = 0; i < kCorners; ++i)
            corners[i] = center + radius * b2Rot(2 * b2_pi * i / kCorners).GetXAxis();
        DrawPolygon(corners, kCorners, color);
    }
    void DrawSolidPolygon(const b2Vec2* corners, int32 count, const b2Color& color) override {
        DrawPolygon(corners, count, color);
    }
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&, const b2Color& color) override {
        DrawCircle(center, radius, color);
    }
    void DrawTransform(const b2Transform&) override {}
    void DrawPoint(const b2Vec2&, float, const b2Color&) override {}

private:
    Renderer& renderer;
    const Affine& toWorld;
};

} // namespace

void drawBodyOutlines(b2World& world, Renderer& renderer, const Affine& toWorld) {
    OutlinePen pen(renderer, toWorld);
    world.SetDebugDraw(&pen);
    world.DebugDraw();
    // The pen is a local variable, so the world must not keep its address after the return.
    world.SetDebugDraw(nullptr);
}
