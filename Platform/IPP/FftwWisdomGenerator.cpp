// Plans the real transforms of the filters' tile sizes thoroughly and writes the resulting FFTW wisdom as a C++
// source file that defines the string NAME, so that the filters plan from it instead of measuring at run time.
// The wisdom holds for the FFTW configuration the program runs in: the codelets of the processor, or the SSE2
// codelets alone when PELLUCIN_SIMD=sse2 is set. It prints which codelet sets those are, since only a processor
// that runs exactly the same sets plans from this wisdom. Run at build time: FftwWisdomGenerator OUTPUT.cpp NAME

#include "IppFftwPlans.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// FFTW's own tests of the processor (and of PELLUCIN_SIMD) by which its planner registers each set of codelets, and
// from which the wisdom's configuration follows. Internal to FFTW, but defined in the static library we build with
// all three sets.
extern "C" int fftwf_have_simd_sse2(void);
extern "C" int fftwf_have_simd_avx(void);
extern "C" int fftwf_have_simd_avx2(void);

namespace
{
std::string RegisteredCodeletSets()
{
    std::string sets = fftwf_have_simd_sse2() != 0 ? "SSE2" : "scalar";
    if (fftwf_have_simd_avx() != 0)
        sets += ", AVX";
    if (fftwf_have_simd_avx2() != 0)
        sets += ", AVX2/FMA";
    return sets;
}

// The wisdom as a C++ string literal, one line of wisdom per line of source.
std::string AsStringLiteral(const char* text)
{
    std::string literal = "\"";
    for (const char* p = text; *p != '\0'; ++p)
    {
        if (*p == '\n')
            literal += "\\n\"\n    \"";
        else if (*p == '"' || *p == '\\')
            literal += std::string("\\") + *p;
        else
            literal += *p;
    }
    return literal + "\"";
}

bool PlanSize(int order)
{
    const int side = 1 << order;
    float* real = fftwf_alloc_real(static_cast<size_t>(side) * side);
    fftwf_complex* half = fftwf_alloc_complex(static_cast<size_t>(side) * (side / 2 + 1));
    bool planned = false;
    if (real != 0 && half != 0)
    {
        const FftwPlanPair plans = PlanRealTransforms(side, side, kWisdomPlanningFlags, real, half);
        planned = plans.forward != 0 && plans.inverse != 0;
        if (plans.forward != 0)
            fftwf_destroy_plan(plans.forward);
        if (plans.inverse != 0)
            fftwf_destroy_plan(plans.inverse);
    }
    fftwf_free(real);
    fftwf_free(half);
    return planned;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: FftwWisdomGenerator OUTPUT.cpp NAME\n");
        return 2;
    }
    for (int order = kWisdomMinOrder; order <= kWisdomMaxOrder; ++order)
        if (!PlanSize(order))
        {
            std::fprintf(stderr, "FftwWisdomGenerator: no plan for order %d\n", order);
            return 1;
        }
    char* wisdom = fftwf_export_wisdom_to_string();
    FILE* output = wisdom != 0 ? std::fopen(argv[1], "w") : 0;
    if (output == 0)
    {
        std::fprintf(stderr, "FftwWisdomGenerator: cannot write %s\n", argv[1]);
        return 1;
    }
    const std::string sets = RegisteredCodeletSets();
    std::fprintf(output,
                 "// Generated at build time by FftwWisdomGenerator: FFTW wisdom for the filters' transforms,\n"
                 "// planned with the %s codelets.\n"
                 "extern const char %s[];\n"
                 "const char %s[] =\n    %s;\n",
                 sets.c_str(), argv[2], argv[2], AsStringLiteral(wisdom).c_str());
    std::free(wisdom); // FFTW hands the string out from malloc
    if (std::fclose(output) != 0)
        return 1;
    std::printf("FFTW wisdom %s: planned with the %s codelets; processors that run exactly these sets plan from "
                "it\n",
                argv[2], sets.c_str());
    return 0;
}
