#ifndef XPSPLUGININSTANCE_H
#define XPSPLUGININSTANCE_H

#include <windows.h>

// The module handle of the plug-in DLL, stored by DllMain at every notification: the
// dialogs and bitmaps are loaded from it.
HINSTANCE GetPluginInstance();
void SetPluginInstance(HINSTANCE instance);

#endif
