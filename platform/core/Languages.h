#pragma once

// Interface languages of the common component; the language menu adds 3 for the user's own file.
enum Languages { German = 0, French = 1, English = 2 };
constexpr int OwnLanguageIndex = 3;
