#ifndef IPPEMBEDDEDWISDOM_H
#define IPPEMBEDDEDWISDOM_H

// Hands FFTW the wisdom compiled into the library. FFTW takes wisdom only from the configuration it runs in (the
// set of codelets the processor allows), so the wisdom of every configuration is offered and FFTW keeps the one
// that fits; on a processor that fits none, the transforms are planned by FFTW's estimate.
void ImportEmbeddedFftwWisdom();

#endif
