// How a user record spreads over the shared state. The record itself is not kept.
#pragma once

#include "model/user.h"

namespace pikora {

struct ApplicationData;

void storeUserRecord(ApplicationData& data, const UserInfo& user);

/// Removes what must not be seen by whoever signs in next. The next user record replaces the rest.
void clearUserRecord(ApplicationData& data);

} // namespace pikora
