#include "scripts/onboarding/loadingImage.h"

#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/settings.h"

namespace pikora {

File loadingImageFile() {
    return {"loadingScreenBGImage.png", Folder::Documents};
}

void downloadLoadingImage(App& app) {
    const char* path = app.data.onStaging ? "images/qna/loadingscreen/dev/loadingscreen"
                                          : "images/qna/loadingscreen/prod/loadingscreen";
    app.api.download(app.settings.cdnServer + path, loadingImageFile(), {});
}

} // namespace pikora
