// Web pages by Qt WebEngine, in its default profile, which keeps nothing on disk.
#include "desktop/plugins/plugins.h"

#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace pikora::desktop {
namespace {

class Page final : public QWebEnginePage {
public:
    explicit Page(Callback<WebEvent> onEvent) : onEvent_(std::move(onEvent)) {
        // Links of schemes that the engine does not know itself are refused here and not passed on
        // to other programs.
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
        connect(this, &Page::loadFinished, this,
                [this](bool loaded) { onEvent_(loaded ? WebEvent::Loaded : WebEvent::Failed); });
        connect(this, &Page::renderProcessTerminated, this, [this] { onEvent_(WebEvent::Failed); });
    }
    // The base class can still emit signals while it is destroyed, and by then `onEvent_` is gone.
    // Cutting the connections first keeps the lambdas from calling it.
    ~Page() override { disconnect(this, nullptr, this, nullptr); }

private:
    // A click is reported before the scheme is checked, so a link that is then refused still
    // counts as `Link`. Frames inside a page may go anywhere; the page itself keeps to http and
    // https.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (type == NavigationTypeLinkClicked)
            onEvent_(WebEvent::Link);
        return !isMainFrame || url.scheme() == "http" || url.scheme() == "https";
    }

    Callback<WebEvent> onEvent_;
};

class WebEngineBrowser final : public Browser {
public:
    WebEngineBrowser(QWidget* parent, Callback<WebEvent> onEvent) : page_(std::move(onEvent)), view_(parent) {
        view_.setPage(&page_);
        view_.setContextMenuPolicy(Qt::NoContextMenu);
        // The engine forgets the zoom whenever it moves to another site.
        QObject::connect(&page_, &Page::loadFinished, &view_, [this] { view_.setZoomFactor(zoom_); });
    }

    QWidget& widget() override { return view_; }
    void load(const QUrl& url) override { view_.load(url); }
    void setZoom(double factor) override {
        // The window asks for this at every layout, so the engine hears only of a factor that
        // differs from the last.
        if (std::exchange(zoom_, factor) != factor)
            view_.setZoomFactor(factor);
    }

private:
    // Declared before the view that shows it, so it is destroyed after it.
    Page page_;
    QWebEngineView view_;
    double zoom_ = 1;
};

} // namespace

Browser* pikoraMakeBrowser(QWidget* parent, const Callback<WebEvent>* onEvent) {
    return new WebEngineBrowser(parent, *onEvent);
}

} // namespace pikora::desktop
