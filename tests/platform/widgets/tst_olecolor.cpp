#include "platform/widgets/OleColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

class tst_OleColor : public QObject
{
    Q_OBJECT
private slots:
    void toQColor_data();
    void toQColor();
};

void tst_OleColor::toQColor_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light yellow") << quint32(0xC0FFFF) << QColor(0xFF, 0xFF, 0xC0);
    QTest::newRow("white") << quint32(0xFFFFFF) << QColor(Qt::white);
    QTest::newRow("light grey") << quint32(0xE0E0E0) << QColor(0xE0, 0xE0, 0xE0);
    QTest::newRow("red is the low byte") << quint32(0x0000FF) << QColor(Qt::red);
    QTest::newRow("highlight") << quint32(0x8000000D) << QGuiApplication::palette().color(QPalette::Highlight);
    QTest::newRow("button face") << quint32(0x8000000F) << QGuiApplication::palette().color(QPalette::Button);
}

void tst_OleColor::toQColor()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    QCOMPARE(OleColor::toQColor(value), expected);
    if (!(value & 0x80000000u))
        QCOMPARE(OleColor::fromQColor(expected), value);
}

QTEST_MAIN(tst_OleColor)
#include "tst_olecolor.moc"
