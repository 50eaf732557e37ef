#ifndef XPSFILTERDIALOGRUN_H
#define XPSFILTERDIALOGRUN_H

// Shows a filter dialog resource of the plug-in modally over the host's window, with the
// exported filter dialog procedure: what every product dialog's Run does. True when the dialog
// ended with 1 (OK).
bool RunFilterDialogResource(const char* resourceName);

#endif
