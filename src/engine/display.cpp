/*
 * Builds the leaves of the display tree and changes what they show. A Group adds a node with its
 * art and hands out a handle to it; the handle's setters find the node again, compare, and go
 * through editArt only where something differs. Display lists hold the same art pointer and take
 * an equal pointer for an equal look, so art must not be written to in any other way. Sprites add
 * a state that swaps the part of the sheet shown, by itself or as the animator steps.
 */
#include "engine/display.h"

#include "base/lists.h"
#include "engine/node.h"
#include "engine/stage.h"

namespace pikora {
namespace {

// Null when the object has no node or its art is of another kind. The node must have art, so this
// is not for groups.
template <class Content>
Content* contentOf(const ObjectBase& object) {
    Node* node = object.node();
    return node ? std::get_if<Content>(&node->art->content) : nullptr;
}

/// Sets one property of the art, unless it has that value already and so needs no new frame.
template <class HandleType, class Content, class Value>
HandleType restyle(const HandleType& object, Value Content::*property, Value value) {
    const Content* content = contentOf<Content>(object);
    // `content` is only for comparing: the property is written to the content looked up afresh in
    // what editArt returns.
    if (content && content->*property != value)
        std::get<Content>(object.node()->editArt().content).*property = std::move(value);
    return object;
}

void resize(const ObjectBase& object, Size size) {
    if (Node* node = object.node(); node && node->art->size != size)
        node->editArt().size = size;
}

/// Where the anchor of an object with this frame lies.
Point anchorIn(const ObjectBase& object, Rect frame) {
    const Node* node = object.node();
    return node ? frame.at(node->anchor.x, node->anchor.y) : Point();
}

template <class HandleType>
HandleType addLeaf(const Group& parent, Art art) {
    Node* holder = parent.node();
    if (!holder)
        return {};
    Node& leaf = holder->addChild();
    leaf.art = std::make_shared<Art>(std::move(art));
    return leaf.handle<HandleType>();
}

// Steps the picture of `object_` through the sheet. show() and play() use its node unchecked, so
// removed() ends the lifetime that the steps run under, while stop() renews it for the next
// sequence.
class SpriteState final : public Behaviour {
public:
    SpriteState(Object object, std::shared_ptr<const ImageSheet> sheet)
        : object_(std::move(object)), sheet_(std::move(sheet)) {}

    void removed() override { playing_.end(); }
    void stop() { playing_.renew(); }

    void show(int number) {
        // The animator may step many times within one frame; only a new number edits the art.
        // `shown_` starts empty, so the first number is never skipped.
        if (std::exchange(shown_, number) == number)
            return;
        const SheetFrame* frame = sheet_ ? elementAt(sheet_->frames, number - 1) : nullptr;
        Art& art = object_.node()->editArt();
        // A number outside the sheet leaves this empty size, and an empty box is not listed for
        // drawing.
        art.size = {};
        if (!frame)
            return;
        // A trimmed frame keeps the box of its untrimmed source, so that the picture does not jump
        // between frames. A 60 by 40 piece at (20, 10) of a 100 by 80 source gets a box of 100 by
        // 80 and the placement {0.2, 0.125, 0.6, 0.5}.
        const bool trimmed = frame->sourceWidth > 0;
        art.size = trimmed ? Size{frame->sourceWidth, frame->sourceHeight} : Size{frame->width, frame->height};
        auto& picture = std::get<PictureArt>(art.content);
        picture.source = {frame->x, frame->y, frame->width, frame->height};
        picture.placement = {frame->sourceX / art.size.width, frame->sourceY / art.size.height,
                             frame->width / art.size.width, frame->height / art.size.height};
        object_.node()->artRotation = frame->rotation;
    }

    void play(Sequence sequence, std::function<void()> onEnded) {
        stop();
        const auto step = [this, sequence](float way) {
            // With start 5 and count 4, 0.6 of the way gives 2 and so frame 7. The end of the way
            // gives 4, which is held to 3, so frame 8 stays.
            const int passed = static_cast<int>(way * static_cast<float>(sequence.count));
            show(sequence.start + std::min(passed, sequence.count - 1));
        };
        // A loop replaces the caller's `onEnded`, which is then never called. Without a duration
        // it would restart endlessly with no time passing, so such a sequence runs once and does
        // end.
        if (sequence.loops && sequence.time > 0ms)
            onEnded = [this, sequence] { play(sequence, {}); };
        object_.node()->stage.animator().run(playing_,
                                             {.time = sequence.time, .step = step, .onComplete = std::move(onEnded)});
    }

private:
    Object object_;
    std::shared_ptr<const ImageSheet> sheet_;
    std::optional<int> shown_;
    Lifetime playing_;
};

} // namespace

Shape Shape::setFill(Paint fill) const {
    return restyle(*this, &ShapeArt::fill, fill);
}

Shape Shape::setStroke(float width, Color color) const {
    return restyle(restyle(*this, &ShapeArt::strokeWidth, width), &ShapeArt::stroke, color);
}

Shape Shape::setShadow(Shadow shadow) const {
    return restyle(*this, &ShapeArt::shadow, shadow);
}

Shape Shape::setSize(Size size) const {
    resize(*this, size);
    return *this;
}

Shape Shape::setFrame(Rect frame) const {
    return setSize(frame.size()).at(anchorIn(*this, frame));
}

Image Image::setSize(Size size, Fit fit) const {
    resize(*this, size);
    return restyle(*this, &PictureArt::fit, fit).setScale(1);
}

Image Image::setFrame(Rect frame, Fit fit) const {
    return setSize(frame.size(), fit).at(anchorIn(*this, frame));
}

bool Image::setFile(const File& file) const {
    const auto info = node() ? node()->stage.renderer().describe(file) : std::nullopt;
    if (!info)
        return false;
    // The revision is part of the art, so a file whose content changed under the same name still
    // counts as a new look.
    restyle(restyle(restyle(*this, &PictureArt::file, file), &PictureArt::revision, info->revision),
            &PictureArt::opaque, info->opaque);
    // Only an empty box takes the natural size; a later picture is fitted into the box that is
    // there.
    if (node()->art->size == Size())
        resize(*this, info->size);
    return true;
}

Image Image::setTint(Paint tint) const {
    return restyle(*this, &PictureArt::tint, tint);
}

Image Image::setMask(std::string resource) const {
    return restyle(*this, &PictureArt::mask, std::move(resource));
}

Image Image::setRadius(float radius) const {
    return restyle(*this, &PictureArt::radius, radius);
}

Image Image::setBlur(float radius) const {
    return restyle(*this, &PictureArt::blur, radius);
}

bool Image::isLoaded() const {
    const auto* picture = contentOf<PictureArt>(*this);
    return picture && !picture->file.name.empty();
}

Sprite Sprite::showFrame(int frame) const {
    if (auto* state = stateOf<SpriteState>(*this)) {
        // Otherwise the next step of a running sequence would replace this frame.
        state->stop();
        state->show(frame);
    }
    return *this;
}

Sprite Sprite::play(Sequence sequence, std::function<void()> onEnded) const {
    if (auto* state = stateOf<SpriteState>(*this))
        state->play(sequence, std::move(onEnded));
    return *this;
}

Sprite Sprite::setTint(Paint tint) const {
    return restyle(*this, &PictureArt::tint, tint);
}

std::string Text::text() const {
    const auto* art = contentOf<TextArt>(*this);
    return art ? art->text : std::string();
}

Text Text::setText(std::string text) const {
    if (const auto* art = contentOf<TextArt>(*this); art && art->text != text) {
        // Measured before the text is moved from. Editing the art may leave `art` stale, so it is
        // not used after this.
        resize(*this, node()->stage.renderer().measure(text, art->style));
        restyle(*this, &TextArt::text, std::move(text));
    }
    return *this;
}

Text Text::setColor(Paint color) const {
    const auto* art = contentOf<TextArt>(*this);
    if (!art)
        return *this;
    // The whole style is one property to restyle. A colour does not alter the measure, so the size
    // stays.
    TextStyle style = art->style;
    style.color = color;
    return restyle(*this, &TextArt::style, std::move(style));
}

Group Group::group() const {
    return node() ? node()->addChild().handle<Group>() : Group();
}

Shape Group::rect(Rect frame, Paint fill) const {
    return roundedRect(frame, 0, fill);
}

Shape Group::roundedRect(Rect frame, float radius, Paint fill) const {
    return addLeaf<Shape>(*this, {frame.size(), ShapeArt{.fill = fill, .radius = radius}}).at(frame.center());
}

Shape Group::circle(Point center, float radius, Paint fill) const {
    return roundedRect(Rect::around(center, {2 * radius, 2 * radius}), radius, fill);
}

Object Group::line(std::vector<Point> points, float width, Color color) const {
    // Each point counts as a square as wide as the line, which leaves room for the round ends.
    // Points (10, 10) and (50, 10) at width 4 give a 44 by 4 box at (8, 8), in which they become
    // (2, 2) and (42, 2).
    Rect box;
    for (const Point& point : points)
        box = box.united(Rect::around(point, {width, width}));
    for (Point& point : points)
        point = point - Point{box.x, box.y};
    return addLeaf<Object>(*this, {box.size(), LineArt{std::move(points), width, color}}).at(box.center());
}

Image Group::image(const File& file) const {
    auto image = addLeaf<Image>(*this, {{}, PictureArt()});
    image.setFile(file);
    return image;
}

Sprite Group::sprite(std::shared_ptr<const ImageSheet> sheet, int frame) const {
    // The box is emptied because it took the size of the whole sheet; each frame then sets its
    // own.
    const Image picture = image(sheet ? File(sheet->picture) : File()).setSize({}, Fit::Stretch);
    return makeWidget<Sprite, SpriteState>(picture, picture, std::move(sheet)).showFrame(frame);
}

Text Group::text(std::string text, TextStyle style) const {
    const Size size = node() ? node()->stage.renderer().measure(text, style) : Size();
    // Anchored on the side it is aligned to, so that this side stays in place when setText changes
    // the width.
    const Point placedBy = style.align == Align::Left    ? anchor::left
                           : style.align == Align::Right ? anchor::right
                                                         : anchor::center;
    return addLeaf<Text>(*this, {size, TextArt{std::move(text), std::move(style)}}).anchored(placedBy);
}

Shape Group::tapArea(Rect frame) const {
    Shape area = rect(frame, Color::clear());
    if (area)
        area.node()->isTapArea = true;
    return area;
}

void Group::insert(const ObjectBase& child) const {
    Node* moving = child.node();
    // A group cannot go into itself or into anything it holds: the tree would become a loop, so
    // such a call does nothing.
    for (const Node* above = node(); above; above = above->parent) {
        if (above == moving)
            return;
    }
    if (node() && moving)
        node()->attach(moving->detach());
}

void Group::clear() const {
    // The node is looked up anew in each round, as removing a child may take the group away too.
    while (node() && !node()->children.empty())
        node()->children.back()->handle<Object>().remove();
}

Group Group::setClip(Rect clip) const {
    if (Node* it = node()) {
        it->clip = clip;
        it->moved();
    }
    return *this;
}

} // namespace pikora
