#include "driver/Commands.h"

void addStoreCommands(CommandTable&) {}
