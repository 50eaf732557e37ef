#ifndef HOSTCALLINGCONVENTIONS_H
#define HOSTCALLINGCONVENTIONS_H

// The one place that says how procedures cross between host and filter. On 32-bit Windows a
// mismatch here corrupts the stack without any diagnostic, so every declaration of the host
// interface uses these macros and nothing else.

#if defined(_WIN32) && !defined(_WIN64)
// The filter's entry point: C linkage, caller clears the stack.
#define PS_PLUGIN_ENTRY __cdecl
// Procedures the host hands to the filter (record callbacks, handle and property tables, suites):
// the interface's default C convention.
#define PS_HOST_API __cdecl
// Dialog procedures the filter exports for Windows: standard call (decorated _Name@16).
#define PS_DIALOG_PROC __stdcall
#else
// Native builds of portable code have a single convention.
#define PS_PLUGIN_ENTRY
#define PS_HOST_API
#define PS_DIALOG_PROC
#endif

#endif
