#pragma once

/// Has the font shape Han characters the way the current language writes them.
void applyScriptOfLanguage();
