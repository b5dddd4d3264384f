#include "app/shell/MainCommands.h"

#include "app/shell/MainView.h"

namespace MainCommands {

namespace {

struct MenuEntry
{
    Menu menu;
    int index;
    Command command;
};
// Indexes missing here (separators, submenus) do nothing.
constexpr MenuEntry MenuTable[] = {
    {Menu::Datei, 0, Command::LoadAnalysis},
    {Menu::Datei, 1, Command::SaveAnalysis},
    {Menu::Datei, 3, Command::ExportSupplierAddresses},
    {Menu::Datei, 5, Command::PrinterSetup},
    {Menu::Datei, 6, Command::Print},
    {Menu::Datei, 8, Command::ForgetMaterial},
    {Menu::Datei, 11, Command::Exit},
    {Menu::Optionen, 2, Command::Options},
    {Menu::Favoriten, 0, Command::AddFavorite},
    {Menu::Favoriten, 1, Command::RemoveFavorite},
    {Menu::Hilfe, 0, Command::About},
    {Menu::Hilfe, 1, Command::Users},
    {Menu::Hilfe, 3, Command::Help},
    {Menu::Hilfe, 4, Command::HelpContents},
    {Menu::Hilfe, 6, Command::Readme},
};

constexpr qint32 AnyView = 0;
struct ToolbarEntry
{
    const char *key;
    qint32 view;
    Command command;
};
constexpr ToolbarEntry ToolbarTable[] = {
    {"NEW", AnyView, Command::ForgetMaterial},
    {"OPEN", MainView::CompositionSearch, Command::LoadAnalysis},
    {"SAVE", MainView::CompositionSearch, Command::SaveAnalysis},
    {"SAVE", MainView::Suppliers, Command::ExportSupplierAddresses},
    {"FIND", MainView::Selection, Command::SearchSelection},
    {"FIND", MainView::CompositionSearch, Command::SearchComposition},
    {"FIND", MainView::PropertySearch, Command::SearchProperty},
    {"PRINT", AnyView, Command::Print},
};

} // namespace

Command menuCommand(Menu menu, int index)
{
    for (const MenuEntry &e : MenuTable) {
        if (e.menu == menu && e.index == index)
            return e.command;
    }
    return Command::None;
}

Command toolbarCommand(const QString &key, qint32 view)
{
    for (const ToolbarEntry &e : ToolbarTable) {
        if (key == QLatin1String(e.key) && (e.view == AnyView || e.view == view))
            return e.command;
    }
    return Command::None;
}

QString name(Command command)
{
    switch (command) {
    case Command::None: return QStringLiteral("None");
    case Command::LoadAnalysis: return QStringLiteral("LoadAnalysis");
    case Command::SaveAnalysis: return QStringLiteral("SaveAnalysis");
    case Command::SearchComposition: return QStringLiteral("SearchComposition");
    case Command::SearchSelection: return QStringLiteral("SearchSelection");
    case Command::SearchProperty: return QStringLiteral("SearchProperty");
    case Command::ExportSupplierAddresses: return QStringLiteral("ExportSupplierAddresses");
    case Command::PrinterSetup: return QStringLiteral("PrinterSetup");
    case Command::Print: return QStringLiteral("Print");
    case Command::Exit: return QStringLiteral("Exit");
    case Command::ForgetMaterial: return QStringLiteral("ForgetMaterial");
    case Command::Options: return QStringLiteral("Options");
    case Command::About: return QStringLiteral("About");
    case Command::Users: return QStringLiteral("Users");
    case Command::Help: return QStringLiteral("Help");
    case Command::HelpContents: return QStringLiteral("HelpContents");
    case Command::Readme: return QStringLiteral("Readme");
    case Command::AddFavorite: return QStringLiteral("AddFavorite");
    case Command::RemoveFavorite: return QStringLiteral("RemoveFavorite");
    }
    return QString();
}

} // namespace MainCommands
