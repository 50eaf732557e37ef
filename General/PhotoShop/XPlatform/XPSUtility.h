#ifndef XPSUTILITY_H
#define XPSUTILITY_H

// Asks the host to deliver the input, output and mask rectangles now written in the
// FilterRecord and to take the pixels written into the previous output. A cancel by
// the user during the host's work throws the quiet cancel (XPSException kind 1); any
// other host error throws XOSErrException with the host's code.
void AdvanceHostState();

#endif
