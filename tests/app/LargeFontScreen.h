#pragma once

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// A test whose screen is a large-font one: the offscreen platform set to 120 dpi before the
// application starts, taken as it is (no scaling back to 96).
#define QUARVIK_LARGE_FONT_TEST_MAIN(TestClass)                                                              \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QTemporaryDir dir;                                                                                   \
        const QString config = dir.filePath(QStringLiteral("screen.json"));                                 \
        QFile file(config);                                                                                  \
        if (!file.open(QIODevice::WriteOnly))                                                                \
            return 1;                                                                                        \
        file.write(R"({"screens":[{"name":"large","x":0,"y":0,"width":1600,"height":1200,)"                  \
                   R"("logicalDpi":120,"logicalBaseDpi":96,"dpr":1}]})");                                    \
        file.close();                                                                                        \
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");                                                           \
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());                        \
        QApplication app(argc, argv);                                                                        \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }

namespace LargeFontScreen {

// The widgets of the page whose font is not the screen's font scaled once by 0.75: their names
// (or class names) with the size they have.
inline QStringList notScaledOnce(const QWidget &page)
{
    const double wanted = QApplication::font().pointSizeF() * 0.75;
    QStringList out;
    for (const QWidget *w : page.findChildren<QWidget *>()) {
        // What is not shown (the grids' hidden headers) or shown in a window of its own (drop-down
        // lists) keeps the screen's font.
        if (w->window() != page.window() || !w->isVisibleTo(&page))
            continue;
        if (!qFuzzyCompare(w->font().pointSizeF(), wanted)) {
            const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                            : w->objectName();
            out << name + QLatin1Char(' ') + QString::number(w->font().pointSizeF());
        }
    }
    return out;
}

} // namespace LargeFontScreen
