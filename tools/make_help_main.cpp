// quarvik_make_help <data-dir> <out-folder>: puts the help pages beside the program, with the
// figures of the sample catalogue as data/ builds it.
#include "tools/DataFolderBuilder.h"
#include "tools/HelpPages.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: quarvik_make_help <data-dir> <out-folder>\n";
        return 2;
    }
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        err << "quarvik_make_help: no scratch folder\n";
        return 1;
    }
    const QString folder = scratch.path() + QLatin1Char('/');
    QString error;
    DataFolderBuilder::Options options;
    options.copyLanguages = false;
    HelpPages::Figures figures;
    if (!DataFolderBuilder::build(args.at(1), folder, options, &error)
        || !HelpPages::readFigures(folder + QStringLiteral("Quarvik.MDB"), &figures, &error)
        || !HelpPages::write(args.at(1) + QStringLiteral("/help"), args.at(2), figures, &error)) {
        err << "quarvik_make_help: " << error << "\n";
        return 1;
    }
    return 0;
}
