// The commands that tell, check or save what the screen shows.
#include "drive/driver.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/navigation.h"
#include "drive/opening.h"
#include "drive/rig/failure.h"
#include "engine/node.h"

#include <QImage>

#include <cmath>

namespace pikora::drive {
namespace {

using Kind = Sighting::Kind;

/// The first text of the screen, or of the phone above it, that contains `piece`.
std::optional<std::string> textWith(const Rig& rig, std::string_view piece) {
    std::vector<std::string> texts;
    // An alert's title, message and buttons go in first, so while an alert is up they win over a
    // match on the screen beneath.
    if (const Alert* alert = rig.host().alert()) {
        texts = {alert->title, alert->message};
        texts.insert(texts.end(), alert->buttons.begin(), alert->buttons.end());
    }
    for (const auto& layer : {rig.onScreen(Kind::Text), rig.onSystemLayer(Kind::Text)})
        std::ranges::transform(layer, std::back_inserter(texts), &Sighting::label);
    // The result of findIf points into texts, which ends with this function, so the match is
    // copied out.
    const std::string* found = findIf(texts, [&](const std::string& text) { return contains(text, piece); });
    return found ? std::optional(*found) : std::nullopt;
}

void expectText(Driver& driver, const Arguments& arguments) {
    if (!textWith(driver.rig, arguments.text(0)))
        fail("no text contains ", inQuotes(arguments.text(0)));
}

void refuteText(Driver& driver, const Arguments& arguments) {
    if (const auto text = textWith(driver.rig, arguments.text(0)))
        fail("the screen shows ", inQuotes(*text));
}

/// A line of text is 1.2 times its size tall, and less when it has shrunk to fit its width; two lines are taller.
void expectOneLine(Driver& driver, const Arguments& arguments) {
    // Text of size 20 may be 1.2 times 20 times 1.01 = 24.24 high: one line of 24 passes, two
    // lines of 48 fail.
    constexpr float lineHeight = 1.2F;
    // Room for the rounding of a measure.
    constexpr float slack = 1.01F;
    const std::string& piece = arguments.text(0);
    bool found = false;
    // Each text on screen that holds the piece is measured, not just the first. Unlike textWith(),
    // this leaves out alerts and the system layer.
    for (const Sighting& sighting : driver.rig.onScreen(Kind::Text)) {
        const Node* node = sighting.object.node();
        // A sighting with no node, or whose art is not text, has no font size to compare with, so
        // it is passed over and does not count as found.
        const auto* text = node && node->art ? std::get_if<TextArt>(&node->art->content) : nullptr;
        if (!text || !contains(sighting.label, piece))
            continue;
        found = true;
        if (node->bounds().height > lineHeight * text->style.size * slack)
            fail(inQuotes(sighting.label), " is ", std::lround(sighting.frame.height), " high, more than one line");
    }
    if (!found)
        fail("no text contains ", inQuotes(piece));
}

// One body serves both commands: it fails when the result of the comparison differs from wanted.
// For refute-screen with the named screen in front, true != false, so it fails. The argument goes
// through screenNamed() first, and the name from there is what is compared.
template <bool wanted>
void checkScreen(Driver& driver, const Arguments& arguments) {
    const std::string front = driver.rig.frontScreen();
    if ((screenNamed(driver.rig, arguments.text(0)).name == front) != wanted)
        fail("the screen is ", front.empty() ? "none" : front);
}

// The name must equal the picture's whole label, where the text checks take a piece of one. One
// such picture is enough, however many there are.
template <bool wanted>
void checkImage(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.text(0);
    if ((std::ranges::count(driver.rig.onScreen(Kind::Picture), name, &Sighting::label) > 0) != wanted)
        fail("the picture ", inQuotes(name), wanted ? " is not on screen" : " is on screen");
}

template <bool wanted>
void checkBusy(Driver& driver, const Arguments&) {
    if (driver.rig.host().isBusy() != wanted)
        fail("the activity indicator is ", wanted ? "off" : "on");
}

// The field's label is what it holds, and it must match whole, so an empty TEXT checks for an
// empty field.
void expectField(Driver& driver, const Arguments& arguments) {
    const auto fields = driver.rig.onScreen(Kind::Field);
    const Sighting* field = elementAt(fields, arguments.ordinal(0));
    if (!field)
        fail("the screen has ", fields.size(), " text fields");
    if (field->label != arguments.text(1))
        fail("the field holds ", inQuotes(field->label));
}

void refuteBlank(Driver& driver, const Arguments&) {
    if (driver.rig.isBlank())
        fail("the screen shows neither a text nor a picture");
}

void refuteMissingArt(Driver& driver, const Arguments&) {
    if (const auto missing = driver.rig.missingArt(); !missing.empty())
        fail("missing pictures: ", join(std::vector(missing.begin(), missing.end()), ", "));
}

void listScreens(Driver& driver, const Arguments&) {
    Json names = Json::array();
    for (const ScreenName& screen : driver.rig.app().navigation.screens())
        names.push(screen.name);
    driver.answer.set("screens", std::move(names));
}

// Qt takes the quality of a PNG as the reverse of compression: 0 packs tightest and 100 not at
// all. An absolute FILE takes the place of the shot folder, as that is how std::filesystem joins
// paths.
void saveShot(Driver& driver, const Arguments& arguments) {
    // Light compression for the pictures that tests write by the hundred: a little larger, written several times
    // sooner.
    constexpr int quickPng = 80;
    // A smaller copy is for a page to show, so it is written once and packed tight.
    constexpr int smallPng = 0;
    const auto path = driver.shotFolder / arguments.text(0);
    QImage picture = driver.rig.paint();
    const bool smaller = arguments.size() > 1;
    if (smaller) {
        // The picture's own width is still allowed: for one 780 wide, 780 passes and 781 fails.
        // The height follows in proportion.
        const int width = arguments.count(1);
        if (width == 0 || width > picture.width())
            fail("a shot can only be made smaller: WIDTH is from 1 to ", picture.width());
        picture = picture.scaledToWidth(width, Qt::SmoothTransformation);
    }
    // A folder that could not be made shows up in save() below, which then returns false, so one
    // message covers both.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (!picture.save(QString::fromStdString(path.string()), "PNG", smaller ? smallPng : quickPng))
        fail("cannot write ", path.string());
}

void dump(Driver& driver, const Arguments&) {
    const Json state = driver.state();
    for (const auto& [name, value] : state.members())
        driver.answer.set(name, value);
    Json calls = Json::array();
    // Taking the list leaves it empty, so each call is told in one dump only. The list since the
    // mark is kept apart and is not touched.
    for (const OutsideCall& call : std::exchange(driver.outsideSinceDump, {}))
        calls.push(Json::object({{"call", call.name}, {"args", call.arguments}}));
    driver.answer.set("outside", std::move(calls));
}

} // namespace

// The handlers read their arguments by place: 0 is the first word after the command's name. One in
// brackets may be absent, which is why saveShot() asks for the size before it reads WIDTH.
std::vector<Command> screenCommands() {
    return {
        {"expect TEXT", expectText},
        {"refute TEXT", refuteText},
        {"expect-one-line TEXT", expectOneLine},
        {"expect-screen SCREEN", checkScreen<true>},
        {"refute-screen SCREEN", checkScreen<false>},
        {"expect-image NAME", checkImage<true>},
        {"refute-image NAME", checkImage<false>},
        {"expect-busy", checkBusy<true>},
        {"refute-busy", checkBusy<false>},
        {"expect-field N TEXT", expectField},
        {"refute-blank", refuteBlank},
        {"refute-missing-art", refuteMissingArt},
        {"screens", listScreens},
        {"paint", [](Driver& driver, const Arguments&) { driver.rig.paint(); }},
        {"shot FILE [WIDTH]", saveShot},
        {"dump", dump},
    };
}

} // namespace pikora::drive
