#ifndef XMLELEMENTNESTING_H
#define XMLELEMENTNESTING_H

#include <cstddef>

// How deep TinyXML would nest elements when it parses a text (as single bytes, the
// legacy encoding), found without building anything and without recursion. TinyXML
// parses an element's content by calling itself once per level, so a text nested tens of
// thousands of levels deep overflows the thread's stack before any error can be reported;
// the text has to be refused before it is handed to the parser.
//
// The scan follows the parser's own reading of the text, up to the point where the parser
// would stop with an error: comments, CDATA sections, declarations and other "<!" or "<?"
// nodes, quoted attribute values and numeric character references (which the parser
// takes whole up to their ';', whatever lies between) are passed over as the parser passes
// over them, so that no "<" or "</" hidden in them counts. Beyond a parse error the count
// may go on; it never falls below the depth the parser reaches.
//
// True when some element lies more than `deepest` levels down (an element at the top of
// the document is at level 1). The text ends at its first zero byte, as for the parser.
bool XMLNestsDeeperThan(const char* text, std::size_t deepest);

#endif
