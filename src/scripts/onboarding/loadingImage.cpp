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
    // Writing the same picture again would only make the next loading screen decode it anew.
    const auto keepIfNew = [&files = app.files](const Reply& reply) {
        if (reply.succeeded() && files.read(loadingImageFile()) != reply.response)
            files.write(loadingImageFile(), reply.response);
    };
    app.api.sendDirect({.url = app.settings.cdnServer + path}, {app, keepIfNew});
}

} // namespace pikora
