// A row of labels of which one is chosen, and underlined in blue.
#pragma once

#include "engine/display.h"
#include "ui/style.h"

namespace pikora::ui {

struct TabsOptions {
    std::vector<std::string> labels;
    /// From 0.
    int selected = 0;
    Ground ground = Ground::Light;
    float fontSize = 28;
    /// Hears every tap on a tab, the chosen one too.
    std::function<void(int)> onSelect;
};

class Tabs : public Handle<Tabs> {
public:
    static constexpr float barHeight = 76;

    Tabs() = default;
    /// Across the top of `area`. The tabs live on in the scene, so a screen need not keep the handle.
    static Tabs create(const Group& parent, Rect area, const TabsOptions& options);

    /// Does not call `onSelect`.
    void select(int index) const;

private:
    Tabs(const Group& parent, Rect area, const TabsOptions& options);

    std::vector<Text> labels_;
    Shape underline_;
};

} // namespace pikora::ui
