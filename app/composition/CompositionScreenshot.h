#pragma once

class frmMain;

// Brings the main window to the composition search with hits for a picture: 1.4301 becomes the
// current steel, its analysis is taken over and searched, on the simple or the advanced page.
// False when any step finds nothing to show.
bool prepareCompositionScreenshot(frmMain &window, bool advanced);
