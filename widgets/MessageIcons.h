#pragma once

namespace widgets {

// Message boxes get their error, warning, information and question icons
// drawn at the screen's resolution, as sharp as the text beside them: Qt's
// own are 32-pixel pictures, blurred when scaled to a dense screen. Call
// once the application object exists, before any window is made.
void installSharpMessageIcons();

} // namespace widgets
