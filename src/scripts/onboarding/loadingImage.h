// The loading screen's background, which the operator can change. A download is first seen at the next start.
#pragma once

#include "platform/files.h"

namespace pikora {

class App;

File loadingImageFile();
/// A download that fails leaves the picture of an earlier one.
void downloadLoadingImage(App& app);

} // namespace pikora
