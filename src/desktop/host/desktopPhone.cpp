/*
 * Answers the app's calls to a phone with what a desktop has: links and pictures go through the
 * shell, and contacts come from a file. Location and contacts pass the permission dialog first, so
 * their listeners run from its answer. A refusal reaches them as nullopt, not as silence.
 */
#include "desktop/host/desktopPhone.h"

#include "demo/demoServer.h"
#include "desktop/host/links.h"

#include <QBuffer>
#include <QImageReader>

#include <unordered_map>

namespace pikora::desktop {
namespace {

namespace fs = std::filesystem;

constexpr int longestPhotoSide = 2048;

std::optional<std::vector<AddressBookEntry>> readContacts(const fs::path& file) {
    if (std::error_code ignored; !fs::exists(file, ignored))
        platform::writeAtomically(file, demo::addressBookJson());
    // An unreadable file is parsed as empty text. Anything but a list gives nullopt, while an
    // empty list gives an empty book.
    const auto rows = Json::parse(platform::readWhole(file).value_or(""));
    if (!rows || !rows->isArray())
        return std::nullopt;

    std::vector<AddressBookEntry> book;
    std::unordered_map<std::string, std::size_t> indexByName;
    for (const Json& row : rows->items()) {
        const std::string name = row["name"].text().value_or("");
        // Rows with the same name become one entry. For Ann, Bob, Ann the map holds Ann at 0 and
        // Bob at 1, and the third row adds its number to entry 0.
        const auto [entry, isNew] = indexByName.try_emplace(name, book.size());
        if (isNew)
            book.push_back({.name = name});
        if (const auto number = row["number"].id())
            book[entry->second].numbers.push_back(*number);
    }
    return book;
}

/// The picture as a phone's picker hands it over: upright, of a sane size, and in the format that its new name says.
std::optional<std::string> encodedPhoto(const fs::path& source, const File& target) {
    QImageReader reader(QString::fromStdString(source.string()));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    // A 4096 by 3072 picture is read at 2048 by 1536. The bound is a square, so it still holds
    // after the reader turns the picture upright. An unknown size is -1 by -1 and skips the
    // scaling.
    if (const QSize size = reader.size(); std::max(size.width(), size.height()) > longestPhotoSide)
        reader.setScaledSize(size.scaled(longestPhotoSide, longestPhotoSide, Qt::KeepAspectRatio));
    QBuffer encoded;
    // An unreadable picture comes back as a null image, which cannot be saved, so this one test
    // covers both failures.
    if (!reader.read().save(&encoded, target.name.ends_with(".png") ? "PNG" : "JPEG"))
        return std::nullopt;
    return encoded.data().toStdString();
}

} // namespace

void DesktopPhone::vibrate(int milliseconds) {
    around_.leftApp("vibrate", {milliseconds});
}

void DesktopPhone::openURL(const std::string& url) {
    around_.leftApp("openURL", {url});
    if (const auto link = outsideLink(url))
        around_.shell.openLink(*link);
    else
        around_.log("A link that is not for the web, mail or a store was not opened.");
}

void DesktopPhone::trackLocation(Callback<std::optional<Position>> listener) {
    const auto report = [this, listener](bool granted) {
        const auto [latitude, longitude] = demo::positionIn(around_.options.state);
        listener(granted ? std::optional(Position{latitude, longitude}) : std::nullopt);
    };
    dialogs_.requestPermission({Permission::Location}, {lifetime_, report});
}

void DesktopPhone::readAddressBook(Callback<const std::optional<std::vector<AddressBookEntry>>&> onRead) {
    const auto read = [this, onRead](bool granted) {
        onRead(granted ? readContacts(around_.options.dataFolder / "contacts.json") : std::nullopt);
    };
    dialogs_.requestPermission({Permission::Contacts}, {lifetime_, read});
}

void DesktopPhone::pickPhoto(PhotoSource, File saveTo, Callback<bool> onPicked) {
    const auto store = [this, saveTo, onPicked](const std::optional<fs::path>& chosen) {
        const auto photo = chosen ? encodedPhoto(*chosen, saveTo) : std::nullopt;
        const bool stored = photo && around_.files.write(saveTo, *photo);
        // With no file chosen the answer is false without an alert; the alert is for a file that
        // was chosen but not stored.
        if (chosen && !stored)
            dialogs_.showAlert({.title = "Photos", .message = "This file could not be opened as a picture."});
        onPicked(stored);
    };
    around_.shell.choosePicture({lifetime_, store});
}

} // namespace pikora::desktop
