#ifndef INITINTELLIBRARYONCE_H
#define INITINTELLIBRARYONCE_H

// Lets IPP choose its code path for the processor, once per process; later calls do
// nothing.
void InitIntelLibraryOnce();

#endif
