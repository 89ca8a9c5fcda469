#pragma once

#include "platform/engine/Renderer.h"

class b2World;

/// Draws the outlines of a world's shapes and joints.
void drawBodyOutlines(b2World& world, Renderer& renderer, const Affine& toWorld);
