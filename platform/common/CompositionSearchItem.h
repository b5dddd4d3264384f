#pragma once

#include <QString>
#include <QtGlobal>

// One query row of a composition search: an element with its range or single value, as typed.
// Value7 is the sort key and Value8 the method (0 inside, 1 outside): they come in Add's
// eighth and seventh arguments, in that crossed order.
class CompositionSearchItem
{
public:
    CompositionSearchItem(QString element, QString minimum, QString maximum, QString value, QString value5,
                          QString value6, qint32 method, QString sortKey)
        : m_value1(std::move(element)), m_value2(std::move(minimum)), m_value3(std::move(maximum)),
          m_value4(std::move(value)), m_value5(std::move(value5)), m_value6(std::move(value6)),
          m_value7(std::move(sortKey)), m_value8(method)
    {
    }

    QString Value1() const { return m_value1; }   // element
    QString Value2() const { return m_value2; }   // minimum
    QString Value3() const { return m_value3; }   // maximum
    QString Value4() const { return m_value4; }   // single value
    QString Value5() const { return m_value5; }
    QString Value6() const { return m_value6; }
    QString Value7() const { return m_value7; }   // sort key
    qint32 Value8() const { return m_value8; }    // method

private:
    QString m_value1, m_value2, m_value3, m_value4, m_value5, m_value6, m_value7;
    qint32 m_value8;
};
