// A readable dump of a record, for diagnostics.
#pragma once

namespace pikora {

class Json;
class Log;

/// Writes one line for each member, up to a bound. Never pass it a record that holds a secret or anything that the user
/// typed.
void printTable(const Log& log, const Json& value);

} // namespace pikora
