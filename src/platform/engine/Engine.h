#pragma once

// What a screen needs of the engine.

#include "platform/engine/Action.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Log.h"
#include "platform/engine/Menu.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Sprite.h"
