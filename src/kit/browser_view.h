#pragma once

#include "platform/scene/scene.h"

namespace qh::kit {

/// Adds the in-app browser, above the scenes and kept across them: it opens for every web address that is
/// opened in the app, shows the page's headings and text, and hands to the system browser what it cannot
/// show. Pages stay cached until the cache is cleared.
void installBrowserView(Scene& scene);

}  // namespace qh::kit
