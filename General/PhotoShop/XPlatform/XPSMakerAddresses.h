#ifndef XPSMAKERADDRESSES_H
#define XPSMAKERADDRESSES_H

// Where the maker is reached: the web site (About text and About button), the server
// that receives bug reports, and the support address offered when no browser starts.
const char* const kMakerWebAddress = "http://www.pellucine.com/";
const char* const kBugReportServer = "www.pellucine.com";
const char* const kBugReportPath = "/bugreport/report.cgi";
const char* const kSupportEMailAddress = "support@pellucine.com";

#endif
