#pragma once

class QWidget;
class frmMain;

// Brings up the result-combination window for a picture: the composition search of 1.4301 and the
// designation list combined. Returns the window, or null when nothing could be combined.
QWidget *prepareCombinationScreenshot(frmMain &window);
