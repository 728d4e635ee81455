/*
 * Shows a placeholder at once and hands that same image to the loader, which knows it by its
 * handle.
 */
#include "ui/entityLogo.h"

#include "core/app.h"
#include "core/images.h"

namespace pikora::ui {

Image entityLogo(App& app, const Group& parent, const Entity& entity, float size, PictureSize source) {
    const Image logo = parent.image("images/placeholderImage.png").setSize({size, size});
    app.images.grabEntityImage(logo, entity, source);
    return logo;
}

} // namespace pikora::ui
