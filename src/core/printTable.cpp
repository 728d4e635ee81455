#include "core/printTable.h"

#include "base/json.h"
#include "base/log.h"

namespace pikora {
namespace {

bool isTable(const Json& value) {
    return value.isObject() || value.isArray();
}

void printEntries(const Log& log, const Json& table, const std::string& indent) {
    const auto printEntry = [&](const std::string& key, const Json& value) {
        if (!isTable(value)) {
            log(indent, "[", key, "] => ", value.dump());
            return;
        }
        log(indent, "[", key, "] => table {");
        printEntries(log, value, indent + std::string(key.size() + 8, ' '));
        log(indent, std::string(key.size() + 6, ' '), "}");
    };
    for (const auto& [name, value] : table.members())
        printEntry(name, value);
    int position = 0;
    for (const Json& item : table.items())
        printEntry(concat(++position), item);
}

} // namespace

void printTable(const Log& log, const Json& value) {
    if (!isTable(value)) {
        log("  ", value.text().value_or(value.dump()));
        return;
    }
    log("table {");
    printEntries(log, value, "  ");
    log("}");
}

} // namespace pikora
