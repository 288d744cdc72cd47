#pragma once

#include <string>

#include "engine/web_view.h"
#include "ui/ui_scene.h"

/// Fills the box of one of the scene's objects with a web page, whose arrival brings the scene to full view.
/// The object owns the view that is answered; without an object there is none.
engine::WebView* showWebPage(VLUiScene& scene, VLUiObject* area, const std::string& url);
