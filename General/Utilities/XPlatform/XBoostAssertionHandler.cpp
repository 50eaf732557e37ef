// The handlers that boost calls for its own failed checks (the build defines
// BOOST_ENABLE_ASSERT_HANDLER for every target). They turn the failure into an
// XBoostAssertionException so it is reported like the program's own
// assertions.

#include <boost/assert.hpp>

#include "XBoostAssertionException.h"
#include "XStringUtilities.h"

namespace
{
[[noreturn]] void ThrowBoostAssertion(const char* function, const char* file, long line)
{
    // The pieces are joined exactly as the bug report expects them: no blank
    // after the function, the file as boost passed it.
    throw XBoostAssertionException(std::string("Boost function ") + function + "failed assertion, at line " +
                                   LongToString(line) + ", of file " + file);
}
}

namespace boost
{
void assertion_failed(const char* /*expression*/, const char* function, const char* file, long line)
{
    ThrowBoostAssertion(function, file, line);
}

void assertion_failed_msg(const char* /*expression*/, const char* /*message*/, const char* function, const char* file,
                          long line)
{
    ThrowBoostAssertion(function, file, line);
}
}
