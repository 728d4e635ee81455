// A load test for a test server: it signs made-up users in, and enters each in the last open contest with random
// picks. The game never starts it.
#pragma once

#include "base/lifetime.h"

#include <string>

namespace pikora {

class App;
struct Reply;

class ApplicationTestbed {
public:
    explicit ApplicationTestbed(App& app) : app_(app) {}

    /// Starts the run of each of the next `count` phone numbers. The runs end with the testbed.
    void generateUsers(int count);

private:
    void requestCode(const std::string& phoneNumber);
    void confirmCode(const std::string& phoneNumber);
    void enterContest(const std::string& token);
    bool arrived(const Reply& reply) const;

    App& app_;
    int prefix_ = 5;
    int suffix_ = 0;
    Lifetime lifetime_;
};

} // namespace pikora
