#ifndef WINTELFOURIERPACKINGROUTINES_H
#define WINTELFOURIERPACKINGROUTINES_H

// A real transfer function brought into the packed half-spectrum layout, so that one element-wise product of
// two float arrays multiplies every complex coefficient of a packed spectrum by the function's value.
class WIntelFourierPackingRoutines
{
public:
    // source holds T on the full grid in natural frequency order, source[v * columns + u] = T(u, v), row v being
    // frequency v below rows / 2 and v - rows above; only columns u = 0 ... columns / 2 are read, since
    // T(-u, -v) = T(u, v). destination (a distinct array of rows x columns floats) receives the packed layout
    // with T in both the real and the imaginary slot of each coefficient, every element written once.
    // Odd sizes fail an assertion before anything is written.
    static void Convert(const float* source, float* destination, int rows, int columns);
};

// Runs the conversion for the packing kinds that need it (2 and 3); for every other kind the destination keeps
// its content.
void ConvertIntelPackingIfNeeded(long packingKind, const float* source, float* destination, int width, int height);

#endif
