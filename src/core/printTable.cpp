/*
 * Walks a JSON value depth first and logs a line for each member, with nested tables indented
 * under their key. One Printer serves the whole dump, so its line count bounds all levels
 * together.
 */
#include "core/printTable.h"

#include "base/json.h"
#include "base/log.h"

namespace pikora {
namespace {

/// A server may send a record of any size, and the log is for reading.
constexpr int maxLines = 100;

bool isTable(const Json& value) {
    return value.isObject() || value.isArray();
}

class Printer {
public:
    explicit Printer(const Log& log) : log_(log) {}

    void entries(const Json& table, const std::string& indent) {
        for (const auto& [name, value] : table.members())
            entry(indent, name, value);
        // Items are numbered from 1: the first prints as [1].
        int position = 0;
        for (const Json& item : table.items())
            entry(indent, concat(++position), item);
    }

    void line(const auto&... pieces) {
        if (++lines_ <= maxLines)
            log_(pieces...);
        else if (lines_ == maxLines + 1)
            log_("  … and more");
    }

private:
    void entry(const std::string& indent, const std::string& key, const Json& value) {
        if (lines_ > maxLines)
            return;
        if (!isTable(value)) {
            line(indent, "[", key, "] => ", value.dump());
            return;
        }
        line(indent, "[", key, "] => table {");
        // For the key "odds" the members are indented by 12 more columns and the closing brace by
        // 10, under the "t" of "table".
        entries(value, indent + std::string(key.size() + 8, ' '));
        line(indent, std::string(key.size() + 6, ' '), "}");
    }

    const Log& log_;
    int lines_ = 0;
};

} // namespace

void printTable(const Log& log, const Json& value) {
    if (!isTable(value)) {
        log("  ", value.text().value_or(value.dump()));
        return;
    }
    Printer printer(log);
    printer.line("table {");
    printer.entries(value, "  ");
    printer.line("}");
}

} // namespace pikora
