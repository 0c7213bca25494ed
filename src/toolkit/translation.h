#pragma once

namespace toolkit {

// Installs Qt's own Bulgarian translation, so standard buttons and context
// menus speak Bulgarian. Returns false when it could not be loaded.
bool installBulgarianTranslation();

}  // namespace toolkit
