// quarvik_build_data <data-dir> <out-folder> [install-mode]: makes a data folder from data/.
#include "tools/DataFolderBuilder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: quarvik_build_data <data-dir> <out-folder> [install-mode]\n";
        return 2;
    }
    DataFolderBuilder::Options options;
    if (args.size() == 4) {
        bool ok = false;
        options.installMode = args.at(3).toInt(&ok);
        if (!ok) {
            err << "install mode must be a number\n";
            return 2;
        }
    }
    QString error;
    if (!DataFolderBuilder::build(args.at(1), args.at(2), options, &error)) {
        err << "quarvik_build_data: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "data folder written to " << args.at(2) << "\n";
    return 0;
}
