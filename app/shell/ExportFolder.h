#pragma once

#include <QString>

// The folder files exported for the user start in (supplier exports, analysis files): a folder of
// the user's own, writable, created when missing. Ends in "/". Empty when it cannot be created.
QString exportFolder();
