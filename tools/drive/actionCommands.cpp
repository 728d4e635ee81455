// The commands that do what a user, or the phone, does to the app.
#include "drive/driver.h"

#include "base/lists.h"
#include "base/log.h"
#include "core/app.h"
#include "drive/opening.h"
#include "drive/rig/failure.h"
#include "drive/rig/headlessInput.h"
#include "drive/rig/headlessShell.h"
#include "engine/stage.h"
#include "engine/textField.h"
#include "platform/phone.h"

#include <cmath>

namespace pikora::drive {
namespace {

using Kind = Sighting::Kind;

constexpr Duration defaultDragTime = 300ms;

// Keeps exact matches only, in their given order, which is the order that a command's N counts in.
std::vector<Sighting> labelled(std::vector<Sighting> sightings, const std::string& label) {
    std::erase_if(sightings, [&](const Sighting& sighting) { return sighting.label != label; });
    return sightings;
}

// `index` counts from 0. No match at all and too few matches fail with different messages, so that
// a flow's author can tell a wrong text from a wrong N.
Sighting nth(const std::vector<Sighting>& matches, std::size_t index, const std::string& what) {
    if (matches.empty())
        fail("no ", what, " is on screen");
    if (index >= matches.size())
        fail("the screen has only ", matches.size(), " of ", what);
    return matches[index];
}

// Brings the target into view and taps the middle of what shows of it. A running screen change is
// only logged; the tap still goes ahead.
void tapInApp(Rig& rig, const Sighting& target) {
    if (rig.isChanging())
        rig.app().log("pikora-drive: the screen change that is still running takes the tap on ", target.label);
    target.object.scrollIntoView();
    rig.settle();

    // Of a target whose centre is beyond the edge, a finger takes the part that shows.
    const Rect screen = rig.host().stage().visible();
    // The frame is asked for anew, because the one in the sighting dates from before the
    // scrolling.
    const Rect frame = target.object.frameOnStage();
    // On a screen 640 wide, a target from x = 600 to 700 has its centre at 650, out of reach; the
    // part from 600 to 640 is tapped at 620 instead.
    const Rect reachable = screen.contains(frame.center()) ? frame : frame.intersected(screen);
    if (reachable.empty())
        fail(inQuotes(target.label), " is off the screen");
    rig.tap(reachable.center());
}

// Looks for the text both in the app and on the phone's own layer. The phone's layer gets the tap
// if it shows the text and either the text is a button of the current alert or the app does not
// show it; in all other cases the tap goes to the app, which also words the failure when nothing
// matches.
void tapText(Driver& driver, const Arguments& arguments) {
    Rig& rig = driver.rig;
    const std::string& text = arguments.text(0);
    const std::size_t index = arguments.ordinal(1);
    const auto inApp = labelled(rig.onScreen(Kind::Text), text);
    auto onPhone = labelled(rig.onSystemLayer(Kind::Text), text);

    const Alert* alert = rig.host().alert();
    const bool isButton = alert && holds(alert->buttons, text);
    if (onPhone.empty() || (!isButton && !inApp.empty()))
        return tapInApp(rig, nth(inApp, index, "text " + inQuotes(text)));
    // An alert's title may read like its button, which stands below it.
    if (isButton)
        onPhone.erase(onPhone.begin(), onPhone.end() - 1);
    // A button has been cut down to its last sighting, so an N above 1 fails for it. Nothing on
    // this layer is scrolled into view first.
    rig.tap(nth(onPhone, index, "text " + inQuotes(text)).frame.center());
}

void tapImage(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.text(0);
    const auto matches = labelled(driver.rig.onScreen(Kind::Picture), name);
    tapInApp(driver.rig, nth(matches, arguments.ordinal(1), "picture " + inQuotes(name)));
}

// Picks among equal texts by their distance to another text, for rows that repeat the same label.
// The anchor is the first text that matches, and both texts are looked up in one reading of the
// screen.
void tapNear(Driver& driver, const Arguments& arguments) {
    const auto texts = driver.rig.onScreen(Kind::Text);
    const std::string anchorName = inQuotes(arguments.text(1));
    const Rect anchor = nth(labelled(texts, arguments.text(1)), 0, "text " + anchorName).frame;

    auto matches = labelled(texts, arguments.text(0));
    // Compares a centre with the anchor's top edge, so that a text beside the anchor in the same
    // row still counts as below it.
    std::erase_if(matches, [&](const Sighting& match) { return match.frame.centerY() < anchor.top(); });
    // Sorts by the distance between centres: a match 60 straight below comes before one 80 to the
    // side. The stable sort leaves equally distant matches in screen order.
    std::ranges::stable_sort(matches, {}, [&](const Sighting& match) {
        const Point offset = match.frame.center() - anchor.center();
        return std::hypot(offset.x, offset.y);
    });
    tapInApp(driver.rig, nth(matches, 0, concat("text ", inQuotes(arguments.text(0)), " below ", anchorName)));
}

void drag(Driver& driver, const Arguments& arguments) {
    // Each point takes up two arguments, x and y, so the points start at 0 and 2 and the optional
    // time is argument 4.
    driver.rig.drag(arguments.point(0), arguments.point(2), arguments.size() > 4 ? arguments.time(4) : defaultDragTime);
}

void focusField(Driver& driver, const Arguments& arguments) {
    TextField field;
    // A sighting holds a general object. Assigning only the base part makes `field` refer to that
    // same object, which relies on sightings of kind Field being text fields.
    static_cast<ObjectBase&>(field) = nth(driver.rig.onScreen(Kind::Field), arguments.ordinal(0), "text field").object;
    field.scrollIntoView();
    field.focus();
}

// Typing needs a field that is being edited; without one this is a Failure, so that keystrokes are
// not lost unnoticed.
HeadlessInput& focusedInput(Driver& driver) {
    if (!driver.rig.input().editing())
        fail("no text field has the focus");
    return driver.rig.input();
}

void type(Driver& driver, const Arguments& arguments) {
    HeadlessInput& input = focusedInput(driver);
    // Goes character by character and settles after each one, so that the app reacts as it would
    // to real typing. The focus is checked once, before the first character.
    for (const std::string& character : charactersOf(arguments.text(0))) {
        input.type(character);
        driver.rig.settle();
    }
}

void backspace(Driver& driver, const Arguments& arguments) {
    HeadlessInput& input = focusedInput(driver);
    // Deletes one character unless a count is given. A count of 0 deletes nothing but still needs
    // a focused field.
    for (int left = arguments.size() > 0 ? arguments.count(0) : 1; left > 0; --left) {
        input.backspace();
        driver.rig.settle();
    }
}

/// A desktop keyboard's key: the focused field takes it as it takes `type`, `backspace` and `enter`, and else the
/// phone does. Enter is the phone's as well, as the window hands it on.
void key(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.text(0);
    KeyPress press;
    if (name.size() == 1 && isDigit(name.front()))
        press = {.digit = name.front()};
    else if (name == "backspace")
        press = {.kind = KeyPress::Kind::Backspace};
    else if (name == "enter")
        press = {.kind = KeyPress::Kind::Enter};
    else
        fail("no such key: ", name);

    Rig& rig = driver.rig;
    // An alert covers the field, whose editor steps aside.
    if (rig.host().alert())
        return;
    HeadlessInput& input = rig.input();
    // Noted before the key is delivered, because Enter may end the editing and the test further
    // down needs to know how things stood at first.
    const bool toField = input.editing().has_value();
    if (toField && press.kind == KeyPress::Kind::Digit)
        input.type(name);
    else if (toField && press.kind == KeyPress::Kind::Backspace)
        input.backspace();
    else if (toField)
        input.enter();
    rig.settle();
    // Digits and backspace stop at a focused field. Enter goes to the field first and then to the
    // phone; without a field, the phone gets all keys.
    if (!toField || press.kind == KeyPress::Kind::Enter) {
        rig.host().pressKey(press);
        rig.settle();
    }
}

void rotate(Driver& driver, const Arguments& arguments) {
    const std::map<std::string, Orientation> orientations = {{"portrait", Orientation::Portrait},
                                                             {"portraitUpsideDown", Orientation::PortraitUpsideDown},
                                                             {"landscapeLeft", Orientation::LandscapeLeft},
                                                             {"landscapeRight", Orientation::LandscapeRight},
                                                             {"faceUp", Orientation::FaceUp},
                                                             {"faceDown", Orientation::FaceDown}};
    // The names must match exactly, including upper and lower case.
    const Orientation* orientation = valueAt(orientations, arguments.text(0));
    if (!orientation)
        fail("no such orientation: ", arguments.text(0));
    driver.rig.host().phone().orientationChanged(*orientation);
}

void chooseFile(Driver& driver, const Arguments& arguments) {
    // The first folder that has the file wins: the running flow's own, then the one for shots,
    // then the resources. Outside a flow the first is an empty path, so the name is then relative
    // to the working directory.
    for (const auto& folder : {driver.flowFolder(), driver.shotFolder, desktop::resourceFolder()}) {
        std::error_code ignored;
        // With the error code, a path that cannot be examined counts as not found and the search
        // goes on. Without it an exception would be thrown that is no Failure, which Driver::run
        // would not catch.
        if (const auto path = folder / arguments.text(0); std::filesystem::is_regular_file(path, ignored)) {
            driver.rig.shell().nextPicture = path;
            return;
        }
    }
    fail("no such file: ", arguments.text(0));
}

void open(Driver& driver, const Arguments& arguments) {
    // A contest is passed on only if the flow names one; openScreen has to cope with none.
    const auto contestId = arguments.size() > 1 ? std::optional(arguments.text(1)) : std::nullopt;
    openScreen(driver.rig, screenNamed(driver.rig, arguments.text(0)), contestId);
}

} // namespace

// The usage texts are more than help: the first word is the name that a line is matched by, and
// the blanks and opening brackets set how many arguments are allowed. So each argument needs
// exactly one blank before it, and each optional one a bracket of its own. The handlers need not
// settle at their end, as Driver::run does so after each command.
std::vector<Command> actionCommands() {
    return {
        {"wait MS", [](Driver& driver, const Arguments& arguments) { driver.rig.wait(arguments.time(0)); }},
        {"tap TEXT [N]", tapText},
        {"tap-image NAME [N]", tapImage},
        {"tap-near TEXT ANCHOR-TEXT", tapNear},
        {"tap-at X Y", [](Driver& driver, const Arguments& arguments) { driver.rig.tap(arguments.point(0)); }},
        {"drag X1 Y1 X2 Y2 [MS]", drag},
        {"field N", focusField},
        {"type TEXT", type},
        {"backspace [COUNT]", backspace},
        {"enter", [](Driver& driver, const Arguments&) { focusedInput(driver).enter(); }},
        {"key KEY", key},
        {"back", [](Driver& driver, const Arguments&) { driver.rig.host().pressBack(); }},
        {"resume", [](Driver& driver, const Arguments&) { driver.rig.host().resume(); }},
        {"link URL", [](Driver& driver, const Arguments& url) { driver.rig.host().setPendingLink(url.text(0)); }},
        {"rotate ORIENTATION", rotate},
        {"choose-file PATH", chooseFile},
        {"restart", [](Driver& driver, const Arguments&) { driver.rig.launch(); }},
        {"open SCREEN [CONTEST_ID]", open},
    };
}

} // namespace pikora::drive
