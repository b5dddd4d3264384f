#include "platform/common/CaptionHooks.h"

#include <QRegularExpression>

namespace {
const char *const HooksName = "quarvik_caption_hooks";
}

CaptionHooks::CaptionHooks(QObject *form) : QObject(form)
{
    setObjectName(QString::fromLatin1(HooksName));
}

CaptionHooks *CaptionHooks::of(const QObject *form)
{
    if (!form)
        return nullptr;
    return form->findChild<CaptionHooks *>(QString::fromLatin1(HooksName), Qt::FindDirectChildrenOnly);
}

CaptionHooks *CaptionHooks::ensure(QObject *form)
{
    CaptionHooks *hooks = of(form);
    return hooks ? hooks : new CaptionHooks(form);
}

void CaptionHooks::add(QObject *form, const QString &key, Setter setter)
{
    if (form && setter)
        ensure(form)->m_singles.append({key, std::move(setter)});
}

void CaptionHooks::addGroup(QObject *form, const QString &control, GroupSetter setter)
{
    if (form && setter)
        ensure(form)->m_groups.append({control, std::move(setter)});
}

bool CaptionHooks::parseCellKey(const QString &subKey, int *row, int *col)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:Row(\\d+)\\.)?Col(\\d+)$"));
    const QRegularExpressionMatch m = pattern.match(subKey);
    if (!m.hasMatch())
        return false;
    *row = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
    *col = m.captured(2).toInt();
    return true;
}

void CaptionHooks::addGridHeadings(QObject *form, const QString &grid, CellSetter setter)
{
    if (!setter)
        return;
    addGroup(form, grid, [setter = std::move(setter)](const QString &subKey, const QString &text) {
        int row = 0;
        int col = 0;
        if (parseCellKey(subKey, &row, &col))
            setter(row, col, text);
    });
}
