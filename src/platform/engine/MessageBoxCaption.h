#pragma once

#include <string>

/// Gives the button of every message box its caption in the player's language; with null it reads "OK".
void setMessageBoxCaption(std::string (*caption)());
