// The browser module's views and report as the page calls them: JSON in,
// SVG (hq_view) or JSON with the pages' SVG (hq_report) out; the documents
// are described in web_view_calls.cpp. The C++ functions give the same
// texts for the native tests.
#pragma once

#include <string>

namespace honegumi::web {

std::string view(const std::string& in, const std::string& what);
std::string reportPages(const std::string& in);

}  // namespace honegumi::web

extern "C" {
const char* hq_view(const char* in, const char* what);
const char* hq_report(const char* in);
}
