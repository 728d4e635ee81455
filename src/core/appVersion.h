// The version of the running app, which on iOS only the native bridge knows for certain.
#pragma once

#include <string>

namespace pikora {

class App;

std::string appVersion(const App& app);

} // namespace pikora
