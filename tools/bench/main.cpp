// pikora-bench: measures how fast and how small the game is. Only a release build on an idle machine says much.
#include "base/json.h"
#include "base/text.h"
#include "bench/figures.h"
#include "drive/rig/failure.h"
#include "drive/rig/rig.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdio>

namespace pikora::bench {
namespace {

struct Topic {
    std::string_view name;
    void (*measure)(Figures&);
    /// A topic that takes minutes runs only when it is named.
    bool isLong = false;
};

// Topics run in the order of this table, whatever the order of the words: "copy memory" still
// measures memory first, as measureMemory() needs.
constexpr Topic topics[] = {
    {"memory", measureMemory},
    {"copy", measureCopy},
    {"start", measureStart},
    {"lobby", measureLobby},
    {"picks", measurePicks},
    {"friends", measureFriends},
    {"builds", measureBuilds},
    {"motion", measureMotion},
    {"results", measureResults},
    {"wheel", measureWheel},
    {"endurance", measureEndurance, true},
};

std::string usage() {
    std::string text = "Usage: pikora-bench [--json] [TOPIC…]\nPrints measured figures beside their budgets. Topics:";
    for (const Topic& topic : topics)
        text += concat(' ', topic.name);
    return text + '\n';
}

/// A frame figure as a multiple of copying a whole frame of its size, when that was measured in the same run: the one
/// comparison that holds from machine to machine.
std::optional<double> toCopy(const Figures& figures, const Figure& figure) {
    // The copy figures themselves get no ratio, since "frame-copy-640" has no dash before "frame".
    if (figure.unit != "ms" || figure.name.find("-frame-") == std::string::npos)
        return std::nullopt;
    // The width in the name ties a figure to its copy, even with a suffix:
    // "lobby-frame-1170-worst" is divided by "frame-copy-1170". A display of another width gets no
    // ratio until it is listed here.
    for (const std::string_view width : {"640", "1170"}) {
        if (figure.name.find(concat("-frame-", width)) == std::string::npos)
            continue;
        const auto copy = std::ranges::find(figures, concat("frame-copy-", width), &Figure::name);
        // Without the copy topic in the run there is nothing to divide by, and the column stays
        // empty.
        if (copy != figures.end() && copy->value > 0)
            return figure.value / copy->value;
    }
    return std::nullopt;
}

void printTable(const Figures& figures) {
    std::printf("%-28s %10s %-6s %8s  %-4s  %7s\n", "figure", "measured", "", "budget", "", "× copy");
    for (const Figure& figure : figures) {
        // A value equal to its budget passes, so a budget of 0 still allows exactly 0. A figure
        // without a budget is never over.
        const bool over = figure.budget && figure.value > *figure.budget;
        const auto ratio = toCopy(figures, figure);
        std::printf("%-28s %10.2f %-6s %8s  %-4s  %7s  %s\n", figure.name.c_str(), figure.value, figure.unit.c_str(),
                    figure.budget ? numberText(*figure.budget).c_str() : "", over ? "OVER" : "",
                    ratio ? numberText(std::round(*ratio * 10) / 10).c_str() : "", figure.remark.c_str());
    }
}

void printJson(const Figures& figures) {
    Json all = Json::object();
    // Only names and values go out, rounded to three decimals: 1.23456 becomes 1.235. Units,
    // budgets and remarks appear in the table alone.
    for (const Figure& figure : figures)
        all.set(figure.name, std::round(figure.value * 1000) / 1000);
    std::puts(all.dump().c_str());
}

int run(int argc, char** argv) {
    // Each word is erased once it is recognised, so whatever remains at the end is unknown. A
    // repeated word counts once.
    std::set<std::string_view> words(argv + 1, argv + argc);
    if (words.erase("--help"))
        return desktop::EarlyExit{0, usage()}.print();
    const bool asJson = words.erase("--json");
    // Taken after the options are gone and before the topics are erased. "--json" alone therefore
    // still runs every topic that is not long.
    const bool everything = words.empty();
    std::vector<Topic> chosen;
    // The erase comes first in the condition, so naming a topic both selects it, long or not, and
    // strikes it off the words.
    std::ranges::copy_if(topics, std::back_inserter(chosen),
                         [&](const Topic& it) { return words.erase(it.name) || (everything && !it.isLong); });
    if (!words.empty())
        return desktop::EarlyExit{2, concat("pikora-bench: unknown: ", *words.begin(), '\n', usage())}.print();

    // Starts only once the words have been accepted, and is held until run() returns, because the
    // topics draw with Qt.
    const auto qt = drive::startQtWithoutDisplay(argv);
    Figures figures;
    try {
        // Figures are printed after the last topic, as the ratios need the copies. A failure on
        // the way exits with 1 and prints none of those already measured.
        for (const Topic& topic : chosen)
            topic.measure(figures);
    } catch (const drive::Failure& failure) {
        return desktop::EarlyExit{1, concat("pikora-bench: ", failure.what(), '\n')}.print();
    }
    asJson ? printJson(figures) : printTable(figures);
    return 0;
}

} // namespace
} // namespace pikora::bench

int main(int argc, char** argv) {
    return pikora::bench::run(argc, argv);
}
