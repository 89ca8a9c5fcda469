/*
 * Holds the process-wide pointer to the app's host, with an idle one to fall back on, and resets
 * the game state's singletons when a session ends.
 */
#include "state/StateHost.h"

#include "state/GameData.h"
#include "state/SaveData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"

namespace {
StateHost* installed = nullptr;
}

StateHost& StateHost::get() {
    static StateHost idle;
    return installed ? *installed : idle;
}

void StateHost::install(StateHost* host) {
    installed = host;
}

void shutdownGameState() {
    UserDatabase::getInstance()->shutdown();
    SaveData::getInstance()->shutdown();
    UserInventory::getInstance()->reset();
    UserInventory::getInstance()->etcItems.clear();
    GameData::deleteGameData();
}
