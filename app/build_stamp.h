// The build's time stamp as the log banner prints it, e.g. "Tue Aug 11 15:38:21 2020".
#pragma once

#include <string>

// From the compiler's __DATE__ ("Aug 11 2020") and __TIME__ ("15:38:21"); the weekday is computed.
std::string buildTimeStamp(const char* date = __DATE__, const char* time = __TIME__);
