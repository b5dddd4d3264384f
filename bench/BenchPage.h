#pragma once

#include "BenchCommon.h"
#include "app/shell/DialogLanguage.h"
#include "objects/connection/Application.h"
#include "objects/connection/List.h"
#include "platform/common/LocalSettings.h"
#include "platform/dao/Workspace.h"

#include <QCoreApplication>

#include <memory>
#include <optional>

// What the benchmarks of the program's pages share: a session logged in to the large catalogue,
// and a page given it as the main window gives it.
namespace BenchPage {

struct Session
{
    QString folder; // ends in "/"
    std::shared_ptr<Application> application;
    std::shared_ptr<DialogLanguage> language;
    ListPtr list;
};

// Logs in to the catalogue in `folder` (the generated one when empty); nothing, the reason
// printed, when there is none or the log-in fails.
inline std::optional<Session> logIn(const QString &folder)
{
    Session session;
    session.folder = BenchCommon::largeCatalogue(folder);
    if (session.folder.isEmpty())
        return std::nullopt;
    LocalSettings::setDataFolder(session.folder);
    Engine::setSystemDB(session.folder + QStringLiteral("QV2010.LG"));
    session.application = std::make_shared<Application>();
    session.application->OpenConnection();
    if (!session.application->LoggedIn()) {
        BenchCommon::out() << "not logged in: " << session.application->comError()->Description() << Qt::endl;
        return std::nullopt;
    }
    session.language = std::make_shared<DialogLanguage>();
    session.language->setLanguageClass(session.application->LanguageObject());
    session.list = session.application->List();
    return session;
}

// The page given the session and shown at the size every page benchmark draws at.
template <class Page> void show(Page &page, const Session &session)
{
    page.setApplication(session.application);
    page.setDialogLanguage(session.language);
    page.setList(session.list);
    page.resize(1200, 800);
    page.show();
    QCoreApplication::processEvents();
}

} // namespace BenchPage
