// Keeps the sportsbook's odds file, `odds`, and fetches its offer for the user's state.
#pragma once

#include <string>

namespace pikora {

class App;
struct Reply;

class Odds {
public:
    explicit Odds(App& app) : app_(app) {}

    /// Fetches the file now and every five minutes. The book is empty from each request until its reply, so that a
    /// failure never leaves old prices on offer.
    void retrieveOddsInfo();

    /// Fetches the offer's texts into the shared state and its pictures into the temporary folder.
    void retrieveXSellInfo();
    /// The address of the full-screen offer for the user's state.
    std::string getFullScreenXSellURL() const;

private:
    void onOddsFile(const Reply& reply);
    void onXSellInfo(const Reply& reply);

    App& app_;
};

} // namespace pikora
