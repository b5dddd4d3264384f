#pragma once

// The main window's menus: the items of each menu by their index, as frmMain::menuItem finds them
// under the menu's name ("mnuDatei", ...) and the commands' table reads them. Indexes left out are
// separators.
namespace MainMenu {

// The menu bar ("mnuZeile"), left to right.
namespace Top {
enum : int { Datei = 0, Ansicht = 1, Optionen = 2, Favoriten = 3, Hilfe = 4 };
}
namespace Datei {
enum : int { LoadAnalysis = 0, SaveAnalysis = 1, ExportSupplierAddresses = 3, PrinterSetup = 5, Print = 6, New = 8,
             Exit = 11 };
}
// "mnuAnsicht": its three submenus.
namespace Ansicht {
enum : int { Suchen = 0, Uebersicht = 1, Symbole = 2 };
}
// "mnuSuchen": the search pages.
namespace Suchen {
enum : int { Selection = 0, CompositionSearch = 1, PropertySearch = 2 };
}
// "mnuUebersicht": the pages of the material shown.
namespace Uebersicht {
enum : int { Composition = 0, Suppliers = 1, MechanicalProperties = 2, PhysicalProperties = 3, HeatTreatment = 4,
             Info = 5, StandardComparison = 6 };
}
// "mnuSymbole": the list bar's icon size, as the settings store it (LargeIcons).
namespace Symbole {
enum : int { Large = 0, Small = 1 };
}
namespace Optionen {
enum : int { Sprache = 0, Settings = 2 };
}
// "mnuSprache": the languages by their number; then the user-defined language's submenu.
namespace Sprache {
enum : int { German = 0, French = 1, English = 2, OwnLanguage = 3 };
}
namespace EigeneSprache {
enum : int { Edit = 0, Load = 1, Unload = 2 };
}
namespace Favoriten {
enum : int { Add = 0, Remove = 1 };
}
namespace Hilfe {
enum : int { About = 0, Users = 1, Help = 3, HelpContents = 4, Readme = 6 };
}

} // namespace MainMenu
