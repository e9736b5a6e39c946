#pragma once

// Creates the five windows in the order the program needs: the main window,
// the number-entry window, the palette (visible at once, it copies the main
// window's pictures), then the two mascot windows.
void createForms();
// Destroys them again, in reverse order.
void destroyForms();
