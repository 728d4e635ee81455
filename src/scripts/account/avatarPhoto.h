// Replacing the user's avatar: the photo menu, the stored file and its upload.
//
// All of it belongs to the sign-in, so a new picture reaches the server although the account screen has closed, and
// nothing is sent or stored after a sign-out.
#pragma once

namespace pikora {

class App;

/// Offers the camera, the photo library and the way back to the default picture.
void showPhotoMenu(App& app);

} // namespace pikora
