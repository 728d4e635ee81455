// The blue band of a pick screen in which an expert says a line about the question on view.
#pragma once

#include "engine/display.h"
#include "model/punditFeed.h"

namespace pikora {

class App;

class ExpertStrip : public Handle<ExpertStrip> {
public:
    static constexpr float bandHeight = 72;

    ExpertStrip() = default;
    /// Across the top of `area`. With `showsPlaceholder` a plain figure stands in until a picture has loaded.
    ExpertStrip(const Group& parent, Rect area, bool showsPlaceholder, std::function<void()> onTap);

    /// Shows the featured expert of this question, from 1, or fades away when it has none.
    void update(App& app, const PunditFeed& feed, int questionNumber) const;

private:
    Image picture_;
    Text line_;
};

} // namespace pikora
