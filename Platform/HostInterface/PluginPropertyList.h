#ifndef PLUGINPROPERTYLIST_H
#define PLUGINPROPERTYLIST_H

#include "HostTypes.h"

// Layout of the plug-in property list resource through which a host finds a filter.
// Header {signature (16-bit), version (32-bit), property count (32-bit)}, then each property
// {vendor, key, id, data length (32-bit each), data padded to a multiple of 4 bytes}.
// Four-character codes are stored as little-endian 32-bit numbers.
constexpr const char* kPIPLResourceType = "PIPL";
constexpr int kPIPLResourceId = 16000;
constexpr int16_t kPIPLSignature = 1;
constexpr int32_t kPIPLVersion = 0;
constexpr size_t kPIPLHeaderBytes = 10;
constexpr size_t kPIPLPropertyHeaderBytes = 16;

constexpr uint32_t kPIPLVendor = PSFourCharCode("8BIM");
constexpr uint32_t kPIPLKeyKind = PSFourCharCode("kind");
constexpr uint32_t kPIPLKeyName = PSFourCharCode("name");
constexpr uint32_t kPIPLKeyCategory = PSFourCharCode("catg");
constexpr uint32_t kPIPLKeyVersion = PSFourCharCode("vers");
constexpr uint32_t kPIPLKeyEntryPoint = PSFourCharCode("wx86");
constexpr uint32_t kPIPLKeyModes = PSFourCharCode("mode");
constexpr uint32_t kPIPLKeyEnabling = PSFourCharCode("enbl");
constexpr uint32_t kPIPLKeyFilterCases = PSFourCharCode("fici");

// Kind of a filter plug-in, and the interface version a filter declares (major in the high half).
constexpr uint32_t kPIPLKindFilter = PSFourCharCode("8BFM");
constexpr uint32_t kPIPLFilterVersion4 = 0x00040000;

// Bits of the first byte of the mode flags.
constexpr uint8_t kPIPLModeBitmap = 0x80;
constexpr uint8_t kPIPLModeGrayScale = 0x40;
constexpr uint8_t kPIPLModeIndexed = 0x20;
constexpr uint8_t kPIPLModeRGB = 0x10;
constexpr uint8_t kPIPLModeCMYK = 0x08;
constexpr uint8_t kPIPLModeHSL = 0x04;
constexpr uint8_t kPIPLModeHSB = 0x02;
constexpr uint8_t kPIPLModeMultichannel = 0x01;

// Filter-case information: seven cases of {input handling, output handling, flags, reserved}.
constexpr int kPIPLFilterCaseCount = 7;
constexpr size_t kPIPLFilterCaseBytes = 4;
// The cases, numbered from 1 in the list's order: a flat image, a floating selection, a layer
// whose transparency the filter may change, a layer whose transparency it must keep; each without
// and with a selection.
constexpr int kPIPLFilterCaseFlatImage = 1;
constexpr int kPIPLFilterCaseFlatImageWithSelection = 2;
constexpr int kPIPLFilterCaseProtectedTransparency = 6;
constexpr int kPIPLFilterCaseProtectedTransparencyWithSelection = 7;
// Byte 2 of a case: bit 0 says the host need not copy the source into the destination first.
constexpr size_t kPIPLFilterCaseFlagsByte = 2;
constexpr uint8_t kPIPLFilterCaseDontCopyToDestination = 0x01;

#endif
