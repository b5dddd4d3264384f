// quarvik_generate_catalogue <data-dir> <out-folder> [scale]: writes a data folder with a synthetic
// catalogue for benchmarks; scale 1 (the default) gives 100,000 steels.
#include "tools/CatalogueGenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 3 || args.size() > 4) {
        err << "usage: quarvik_generate_catalogue <data-dir> <out-folder> [scale]\n";
        return 2;
    }
    double scale = 1.0;
    if (args.size() == 4) {
        bool ok = false;
        scale = args.at(3).toDouble(&ok);
        if (!ok || scale <= 0) {
            err << "scale must be a number above 0\n";
            return 2;
        }
    }
    QElapsedTimer timer;
    timer.start();
    CatalogueGenerator::Sizes sizes;
    QString error;
    if (!CatalogueGenerator::generate(args.at(1), args.at(2), scale, &sizes, &error)) {
        err << "quarvik_generate_catalogue: " << error << "\n";
        return 1;
    }
    QTextStream(stdout) << "steels " << sizes.steels << ", designations " << sizes.designations
                        << ", occurrences " << sizes.occurrences << ", analyses " << sizes.analyses
                        << ", analysis elements " << sizes.analysisElements << ", matrices " << sizes.matrices
                        << ", property values " << sizes.propertyValues << ", standards " << sizes.standards
                        << ", suppliers " << sizes.suppliers << "; " << timer.elapsed() << " ms\n";
    return 0;
}
