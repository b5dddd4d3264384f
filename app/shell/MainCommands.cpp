#include "app/shell/MainCommands.h"

#include "app/shell/MainMenu.h"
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
    {Menu::Datei, MainMenu::Datei::LoadAnalysis, Command::LoadAnalysis},
    {Menu::Datei, MainMenu::Datei::SaveAnalysis, Command::SaveAnalysis},
    {Menu::Datei, MainMenu::Datei::ExportSupplierAddresses, Command::ExportSupplierAddresses},
    {Menu::Datei, MainMenu::Datei::PrinterSetup, Command::PrinterSetup},
    {Menu::Datei, MainMenu::Datei::Print, Command::Print},
    {Menu::Datei, MainMenu::Datei::New, Command::ForgetMaterial},
    {Menu::Datei, MainMenu::Datei::Exit, Command::Exit},
    {Menu::Optionen, MainMenu::Optionen::Settings, Command::Options},
    {Menu::Favoriten, MainMenu::Favoriten::Add, Command::AddFavorite},
    {Menu::Favoriten, MainMenu::Favoriten::Remove, Command::RemoveFavorite},
    {Menu::Hilfe, MainMenu::Hilfe::About, Command::About},
    {Menu::Hilfe, MainMenu::Hilfe::Users, Command::Users},
    {Menu::Hilfe, MainMenu::Hilfe::Help, Command::Help},
    {Menu::Hilfe, MainMenu::Hilfe::HelpContents, Command::HelpContents},
    {Menu::Hilfe, MainMenu::Hilfe::Readme, Command::Readme},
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

int shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
        | (modifiers & Qt::AltModifier ? 4 : 0);
}

bool isWindowKey(int keyCode, int shift)
{
    return shift == 3 && (keyCode == Qt::Key_I || keyCode == Qt::Key_S || keyCode == Qt::Key_P);
}

} // namespace MainCommands
