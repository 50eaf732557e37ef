/*
 * Checks how Intel math-library status codes are reported and how the processor is probed.
 * MessageForStatus and the exception's description must agree on a fixed table, and
 * CheckIntelStatus must throw for every status but zero, with the throw location recorded. A fake
 * processor answers CPUID leaves from a map, so FeatureWordFrom can be driven through vendor and
 * feature combinations, each resulting word then going through IntelPackingKindForFeatures. The
 * last test probes the real host.
 */
#include "WIntelException.h"
#include "WIntelPackingKind.h"
#include "XAssertionFailedException.h"

#include "LocatedFailure.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

// Several statuses share a text: -15 and -16 both report initialisation, and 0, -1 and 7 give the
// generic message. The table therefore also pins which codes have no text of their own.
TEST(WIntelException, StatusTable)
{
    const std::map<long, std::string> table = {
        {-17, "of an Intel math function argument type mismatch."},
        {-8, "of an Intel operation argument was null."},
        {-6, "of an Intel operation error - size argument was 0."},
        {-15, "of an Intel error initialising fourier transform."},
        {-16, "of an Intel error initialising fourier transform."},
        {-9, "memory allocation failed during an Intel math function."},
        {-14, "of an Intel fourier transform error - argument element step 0."},
        {-2, "Generic error in Intel math function."},
        {20, "of an Intel warning: Non Intel processor detected."},
        {21, "of an Intel warning: Processor detected."},
        {1, "of an Intel warning: No operation specified."},
        {10001, "a processor detection routine returned an ambiguous response"},
        {6, "a divide by zero occurred."},
        {0, "an error was generated during an Intel math function."},
        {-1, "an error was generated during an Intel math function."},
        {7, "an error was generated during an Intel math function."},
    };
    for (const auto& entry : table)
    {
        EXPECT_EQ(entry.second, WIntelException::MessageForStatus(entry.first)) << "status " << entry.first;
        // The constructor must store the same text MessageForStatus returns.
        EXPECT_EQ(entry.second, WIntelException(entry.first).GetDescription()) << "status " << entry.first;
    }
}

TEST(CheckIntelStatus, SuccessReturnsAndEveryOtherStatusThrowsLocatedAtTheCheck)
{
    EXPECT_NO_THROW(CheckIntelStatus(0));
    // Warnings are failures too.
    EXPECT_LOCATED_THROW(CheckIntelStatus(6), WIntelException, "a divide by zero occurred.", "WIntelException.cpp");
    EXPECT_LOCATED_THROW(CheckIntelStatus(-8), WIntelException, "of an Intel operation argument was null.",
                         "WIntelException.cpp");
    // Covers what EXPECT_LOCATED_THROW does not: Clone keeps the description and the status, and
    // the copy is still a WIntelException, since the reference dynamic_cast would otherwise throw
    // std::bad_cast.
    try
    {
        CheckIntelStatus(-15);
        // Reached only when no exception is thrown.
        FAIL();
    }
    catch (const XException& thrown)
    {
        EXPECT_TRUE(thrown.HasSourceLocation());
        const boost::shared_ptr<XException> copy = thrown.Clone();
        EXPECT_EQ(thrown.GetDescription(), copy->GetDescription());
        EXPECT_EQ(-15, dynamic_cast<const WIntelException&>(*copy).GetStatus());
    }
}

namespace
{
// A processor described by its CPUID leaves; leaves not listed answer zeros.
class XFakeProcessor : public XProcessorQueries
{
public:
    XFakeProcessor(bool hasCpuid, std::map<unsigned, XCpuidRegisters> leaves, bool sseWorks)
        : hasCpuid(hasCpuid), leaves(std::move(leaves)), sseWorks(sseWorks)
    {
    }
    // Fills the registers even when hasCpuid is false, so a processor without CPUID is told apart
    // only by the return value.
    bool Cpuid(unsigned int leaf, XCpuidRegisters& registers) const override
    {
        const auto found = leaves.find(leaf);
        // Unlisted leaves answer all zeros.
        registers = found == leaves.end() ? XCpuidRegisters{} : found->second;
        return hasCpuid;
    }
    bool ExecutesSse() const override { return sseWorks; }

private:
    bool hasCpuid;
    std::map<unsigned, XCpuidRegisters> leaves;
    bool sseWorks;
};

// "GenuineIntel" and "AuthenticAMD" as leaf 0 spreads them over EBX, EDX, ECX.
XCpuidRegisters Leaf0(unsigned highest, bool amd)
{
    // highest goes in the first register; the other three are fixed per vendor.
    return amd ? XCpuidRegisters{highest, 0x68747541, 0x444D4163, 0x69746E65}
               : XCpuidRegisters{highest, 0x756E6547, 0x6C65746E, 0x49656E69};
}

// Masks for the last register of leaf 1 (first line) and of leaf 0x80000001 (second line), as the
// cases place them.
const unsigned tsc = 1u << 4, mtrr = 1u << 12, cmov = 1u << 15, mmx = 1u << 23, sse = 1u << 25;
const unsigned amdMmxExtensions = 1u << 22, extended3DNow = 1u << 30, threeDNow = 1u << 31;

// One fake processor with the feature word FeatureWordFrom must return and the packing kind that
// word must map to.
struct ProbeCase
{
    const char* name = nullptr;
    XFakeProcessor processor;
    unsigned long features = 0;
    long kind = 0;
};
} // namespace

TEST(ProbeCPUFeatures, FeatureWordsAndPackingKinds)
{
    // Vendor and answers both matter. AMD extended bits under the Intel vendor add nothing, and
    // the same leaf-1 SSE bit gives a different word when ExecutesSse is false than in the Intel
    // case.
    const ProbeCase cases[] = {
        {"no CPUID", XFakeProcessor(false, {}, true), 0x0000, 4},
        {"only leaf 0", XFakeProcessor(true, {{0, Leaf0(0, false)}}, true), 0x0001, -1},
        {"Intel with MTRR and SSE",
         XFakeProcessor(true,
                        {{0, Leaf0(2, false)},
                         {1, {0x6F6, 0, 0, tsc | mtrr | cmov | mmx | sse}},
                         {0x80000000u, {0x80000004u, 0, 0, 0}}},
                        true),
         0x0001 | 0x0002 | 0x0004 | 0x0010 | 0x0020 | 0x0040 | 0x0200 | 0x0400 | 0x1000, 2},
        {"SSE the system does not save", XFakeProcessor(true, {{0, Leaf0(1, false)}, {1, {0x6F6, 0, 0, sse}}}, false),
         0x0001 | 0x0002 | 0x0200, -1},
        {"AMD family 5 model 8 (3DNow!, MMX extensions)",
         XFakeProcessor(true,
                        {{0, Leaf0(1, true)},
                         {1, {0x58C, 0, 0, tsc | mmx}},
                         {0x80000000u, {0x80000005u, 0, 0, 0}},
                         {0x80000001u, {0, 0, 0, threeDNow | amdMmxExtensions}}},
                        true),
         0x0001 | 0x0002 | 0x0004 | 0x0010 | 0x0020 | 0x0080 | 0x0200 | 0x0800, 3},
        {"AMD family 6 with extended 3DNow!",
         XFakeProcessor(true,
                        {{0, Leaf0(1, true)},
                         {1, {0x600, 0, 0, mtrr}},
                         {0x80000000u, {0x80000001u, 0, 0, 0}},
                         {0x80000001u, {0, 0, 0, extended3DNow}}},
                        true),
         0x0001 | 0x0002 | 0x0004 | 0x0100 | 0x1000, 2},
        {"the AMD bits of another vendor are ignored",
         XFakeProcessor(true,
                        {{0, Leaf0(1, false)},
                         {1, {0x58C, 0, 0, 0}},
                         {0x80000000u, {0x80000001u, 0, 0, 0}},
                         {0x80000001u, {0, 0, 0, extended3DNow | amdMmxExtensions}}},
                        true),
         0x0001 | 0x0002 | 0x0004, -1},
    };
    for (const ProbeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The kind is derived from the word alone, so it is checked through the word that was
        // actually returned.
        const unsigned long features = FeatureWordFrom(c.processor);
        EXPECT_EQ(c.features, features);
        EXPECT_EQ(c.kind, IntelPackingKindForFeatures(features));
    }
}

TEST(IntelPackingKind, BothProcessorBitsAreAmbiguous)
{
    // A word with both 0x0800 and 0x1000 set must throw the ambiguous-response status from
    // WIntelException.cpp.
    EXPECT_LOCATED_THROW(IntelPackingKindForFeatures(0x0001 | 0x0800 | 0x1000), WIntelException,
                         "a processor detection routine returned an ambiguous response", "WIntelException.cpp");
}

TEST(IntelPackingKind, ThisProcessorRunsCpuidAndSse)
{
    // The build needs SSE2, so the probe must find CPUID and usable SSE here.
    const unsigned long features = ProbeCPUFeatures();
    EXPECT_EQ(0x0001u, features & 0x0001);
    EXPECT_EQ(0x0400u, features & 0x0400);
    EXPECT_EQ(IntelPackingKindForFeatures(features), IntelPackingKind());
}
