#ifndef HOSTCODES_H
#define HOSTCODES_H

#include "HostTypes.h"

// Selectors the host passes to PluginMain, one call each.
enum PSFilterSelector : int16_t
{
    kPSSelectorAbout = 0,
    kPSSelectorParameters = 1,
    kPSSelectorPrepare = 2,
    kPSSelectorStart = 3,
    kPSSelectorContinue = 4,
    kPSSelectorFinish = 5
};

// Result words of a filter call and of host procedures.
constexpr PSOSErr kPSNoErr = 0;
constexpr PSOSErr kPSReportedFailure = 1;          // positive: the filter already told the user
constexpr PSOSErr kPSParamErr = -50;               // a request the host cannot serve
constexpr PSOSErr kPSMemFullErr = -108;            // the host is out of memory
constexpr PSOSErr kPSUserCanceledErr = -128;       // the user cancelled
constexpr PSOSErr kPSFilterBadParameters = -30100; // the filter does not know the selector
constexpr PSOSErr kPSPropertyUndefined = -30901;   // the host has no such document property

// Basic-suite results.
constexpr PSSPErr kSPNoError = 0;
constexpr PSSPErr kSPBadParameterError = int32_t(PSFourCharCode("Parm"));
constexpr PSSPErr kSPSuiteNotFoundError = int32_t(PSFourCharCode("S!Fd"));
constexpr PSSPErr kSPOutOfMemoryError = -108;

// Image modes of the record's imageMode field.
enum PSImageMode : int16_t
{
    kPSModeGrayScale = 1,
    kPSModeIndexedColor = 2,
    kPSModeRGBColor = 3,
    kPSModeCMYKColor = 4,
    kPSModeHSLColor = 5,
    kPSModeHSBColor = 6,
    kPSModeLabColor = 9,
    kPSModeGray16 = 10,
    kPSModeRGB48 = 11,
    kPSModeLab48 = 12,
    kPSModeCMYK64 = 13
};

// Host signature a filter assumes when the record's hostSig is 0, and the key of the document's
// EXIF block among the host's properties.
constexpr uint32_t kPSDefaultHostSignature = PSFourCharCode("8BIM");
constexpr uint32_t kPSPropertyEXIF = PSFourCharCode("EXIF");

// 16-bit documents hold samples 0 .. 32768 ("1.0" of the host's 16-bit range).
constexpr int32_t kPS16BitMaximum = 32768;

#endif
