/*
 * Shows a filter dialog resource modally, owned by the host's window from the filter record, with
 * the shared filter dialog procedure.
 */
#include "XPSFilterDialogRun.h"

#include <windows.h>

#include "FilterRecord.h"
#include "XPSDialogProcedures.h"
#include "XPSFilterRecordLock.h"
#include "XPSPluginInstance.h"

bool RunFilterDialogResource(const char* resourceName)
{
    const HWND parent = static_cast<HWND>(XPSFilterRecordLock::GetFilterRecord()->platformData->hwnd);
    return DialogBoxParamA(GetPluginInstance(), resourceName, parent, StaticXPSPluginDialogEventHandler, 0) == 1;
}
