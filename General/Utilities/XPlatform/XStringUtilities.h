#ifndef XSTRINGUTILITIES_H
#define XSTRINGUTILITIES_H

#include <string>

// The file name at the end of a path: what follows the last '\' or '/'. A path
// without a separator is returned whole.
std::string LeafOfPath(const std::string& path);

// Plain decimal text, minus sign for negative values, no padding.
std::string IntToString(int value);
std::string LongToString(long value);

// The text with every occurrence of `pattern` replaced by `replacement`, taken
// literally and scanned left to right; replaced text is not scanned again.
std::string ReplaceAll(const std::string& text, const std::string& pattern, const std::string& replacement);

#endif
