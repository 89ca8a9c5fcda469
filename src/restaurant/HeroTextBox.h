#pragma once

#include <string>

class Node;

namespace GameUtil {
/// A speech box that grows with its text: leftwards from its tail for side 0, else rightwards.
Node* getHeroTextBox(const std::string& text, int side);
} // namespace GameUtil
