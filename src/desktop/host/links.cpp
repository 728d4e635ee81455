/*
 * Checks links by their parsed scheme, after rewriting store links to web ones, and refuses
 * whatever is not on the short list.
 */
#include "desktop/host/links.h"

#include <QUrl>

namespace pikora::desktop {

bool isWebLink(const std::string& url) {
    const QUrl link(QString::fromStdString(url));
    return link.isValid() && (link.scheme() == "http" || link.scheme() == "https") && !link.host().isEmpty();
}

std::optional<std::string> outsideLink(const std::string& url) {
    QUrl link(QString::fromStdString(url));
    if (link.scheme() == "itms-apps" || link.scheme() == "itms") {
        link.setScheme("https");
    } else if (link.scheme() == "market") {
        // For a market link to details?id=abc, Qt sees "details" as the host. It must move into
        // the path before the host is replaced; the query stays as it is.
        link.setPath("/store/apps/" + link.host());
        link.setHost("play.google.com");
        link.setScheme("https");
    }
    std::string encoded = link.toEncoded().toStdString();
    if (isWebLink(encoded) || (link.isValid() && link.scheme() == "mailto"))
        return encoded;
    return std::nullopt;
}

} // namespace pikora::desktop
