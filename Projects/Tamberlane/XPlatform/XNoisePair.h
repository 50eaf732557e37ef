#ifndef XNOISEPAIR_H
#define XNOISEPAIR_H

// The two strengths of the noise reduction: how hard the luminance detail (all
// detail of a grey image) and the chrominance detail are shrunk. The algorithm
// owns one pair and every shrink stage of its pyramids reads it through a
// pointer at each request, so a change takes effect without rebuilding them.
struct XNoisePair
{
    float luminanceNoise;
    float colourNoise;
};

#endif
