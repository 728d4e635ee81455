// The demo server: a stand-in for everything outside the app (game server, content host, score feed, geocoder, promo
// gateway, website and brand-account service), speaking real HTTP on a free loopback port.
//
// It answers on threads of its own, so the two functions in its options must be safe to call from any thread. It shares
// no code with the app, so that a field name that the two spell differently fails a test. README.md lists its world.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pikora::demo {

class DemoServer {
public:
    struct Options {
        /// Where users, entries and avatars are kept between runs. Created when missing.
        std::filesystem::path dataFolder;
        /// The rendered pictures and the sample clip: share/pikora-demo.
        std::filesystem::path assetFolder;
        /// The state that the caller's IP address is said to be in.
        std::string state = "NJ";
        /// The app's clock, in epoch milliseconds. Also called by the constructor.
        std::function<std::int64_t()> now;
        /// Receives each text message that a real server would send. May be empty.
        std::function<void(const std::string& phone, const std::string& code)> onSms;
    };

    /// Answers requests from the moment it returns.
    explicit DemoServer(Options options);
    ~DemoServer();

    /// "http://127.0.0.1:PORT", without a closing slash; empty when no port could be opened.
    const std::string& url() const;

private:
    struct Service;
    std::unique_ptr<Service> service_;
};

/// The demo phone's contacts, as a JSON list of {"name", "number"}. Some of the numbers belong to players.
std::string addressBookJson();

struct Position {
    double latitude = 0;
    double longitude = 0;
};

/// A place in the state with this two-letter code, which the demo's geocoder maps back to it. An unknown code gets
/// Texas.
Position positionIn(std::string_view state);

} // namespace pikora::demo
