// The sample experts of the two showcase screens, and the card that presents one of them.
#pragma once

#include "engine/display.h"

#include <array>

namespace pikora {

struct SampleExpert {
    const char* name;
    const char* handle;
    const char* portrait;
};

inline constexpr std::array<SampleExpert, 5> sampleExperts = {{
    {"Marlo Quill", "@QuillOnOrvel", "images/expertQuill@3x.png"},
    {"Tessa Varn", "@VarnOnOrvel", "images/expertVarn@3x.png"},
    {"Desmond Oake", "@OakeOnOrvel", "images/expertOake@3x.png"},
    {"Renna Tull", "@TullOnOrvel", "images/expertTull@3x.png"},
    {"Otis Brandle", "@BrandleOnOrvel", "images/expertBrandle@3x.png"},
}};

/// Above each card of a list, and after the last.
inline constexpr float showcaseGap = 24;

struct ShowcaseCard {
    /// Lies at the top of its list until it is moved.
    Group view;
    /// The room under the expert's name, in the view's units.
    Rect body;
    /// From its top to that of the next card.
    float pitch = 0;
};

ShowcaseCard showcaseCard(const Group& list, float listWidth, const SampleExpert& expert, float bodyHeight);

} // namespace pikora
