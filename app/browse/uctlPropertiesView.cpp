#include "app/browse/uctlPropertiesView.h"

#include "app/browse/uctlPropertyViewGrid.h"
#include "app/shell/Allgemein.h"
#include "app/shell/DialogLanguage.h"
#include "app/shell/ShowError.h"
#include "objects/material/Material.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LanguageForms.h"
#include "platform/core/Failure.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr qint32 AllStandards = -1;
// Gaps between label and combo and between combo and grid, in pixels before font scaling.
constexpr int LabelGap = 5;
constexpr int GridGap = 10;

} // namespace

uctlPropertiesView::uctlPropertiesView(QWidget *parent)
    : IPagePropertiesView(parent), lblStandard(new QLabel(QStringLiteral("Norm"), this)),
      cboStandard(new QComboBox(this)), grdProperties(new uctlPropertyViewGrid(this))
{
    setObjectName(QStringLiteral("uctlPropertiesView"));
    lblStandard->setObjectName(QStringLiteral("lblStandard"));
    lblStandard->setTextFormat(Qt::PlainText);
    lblStandard->setBuddy(cboStandard);
    cboStandard->setObjectName(QStringLiteral("cboStandard"));
    cboStandard->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    grdProperties->setObjectName(QStringLiteral("grdProperties"));
    setFocusProxy(cboStandard);
    setTabOrder(cboStandard, grdProperties);
    connect(cboStandard, &QComboBox::currentIndexChanged, this, [this] { ShowSelectedStandard(); });

    m_scale = Allgemein::GetFontScaleFactor(this);
    if (m_scale != 1.0) {
        Allgemein::ScaleControlFont(lblStandard, m_scale);
        Allgemein::ScaleControlFont(cboStandard, m_scale);
    }
}

uctlPropertiesView::~uctlPropertiesView() { disconnect(m_languageConnection); }

void uctlPropertiesView::setDialogLanguage(DialogLanguageRef language)
{
    disconnect(m_languageConnection);
    m_objDialogLanguage = std::move(language);
    if (m_objDialogLanguage)
        m_languageConnection = connect(m_objDialogLanguage.get(), &DialogLanguage::AfterLanguageChange, this,
                                       [this] { m_objDialogLanguage_AfterLanguageChange(); });
    grdProperties->setDialogLanguage(m_objDialogLanguage);
}

void uctlPropertiesView::SetHelpContextId(int id)
{
    grdProperties->setProperty("helpContextId", id);
    grdProperties->SetHelpContextId(id);
}

QString uctlPropertiesView::text(qint32 number) const
{
    if (!m_objDialogLanguage || !m_objDialogLanguage->LanguageClass())
        return QString();
    return m_objDialogLanguage->LanguageClass()->Text(number);
}

template <typename F>
void uctlPropertiesView::forEachBagOfType(qint32 type, F &&f) const
{
    const auto bags = m_material ? m_material->PropertyBags() : nullptr;
    if (!bags)
        return;
    for (const auto &bag : *bags) {
        if (bag && bag->PropertyType == type && bag->Properties->Count() > 0)
            f(*bag);
    }
}

void uctlPropertiesView::Show()
{
    try {
        {
            // Filled by code, the combo shows the chosen standard once, below.
            const QSignalBlocker quiet(cboStandard);
            ResetStandardCombo();
            forEachBagOfType(m_firstPropertyType, [this](const PropertyBag &bag) { AddStandardEntry(bag); });
            if (m_secondPropertyType != 0)
                forEachBagOfType(m_secondPropertyType, [this](const PropertyBag &bag) { AddStandardEntry(bag); });
            cboStandard->setCurrentIndex(0);
        }
        ShowSelectedStandard();
    } catch (const Failure &f) {
        ShowError(QStringLiteral("uctlProperties"), QStringLiteral("Show"), f.Number(), f.Description());
    }
}

void uctlPropertiesView::ResetStandardCombo()
{
    m_listedStandards.clear();
    cboStandard->clear();
    cboStandard->addItem(text(13), AllStandards);
}

void uctlPropertiesView::AddStandardEntry(const PropertyBag &bag)
{
    if (m_listedStandards.contains(bag.Standard_ID))
        return;
    QString entry;
    if (!bag.StandardShortName.isEmpty() && !bag.StandardTitle.isEmpty())
        entry = bag.StandardShortName + QStringLiteral(": ") + bag.StandardTitle;
    else if (bag.StandardShortName.isEmpty())
        entry = bag.StandardTitle;
    else
        entry = bag.StandardShortName;
    cboStandard->addItem(entry.trimmed(), bag.Standard_ID);
    m_listedStandards.insert(bag.Standard_ID);
}

void uctlPropertiesView::ShowSelectedStandard()
{
    try {
        const QVariant data = cboStandard->currentData();
        const qint32 chosen = data.isValid() ? data.toInt() : AllStandards;
        grdProperties->Init();
        grdProperties->hide();
        if (!m_material)
            return;
        if (!m_material->PropertyBags()) {
            // The failure itself went to the error window; the page must not say there is nothing.
            grdProperties->ShowValueInMergedRow(text(1801), 0);
            grdProperties->ShowScrollBar();
            grdProperties->show();
            return;
        }
        bool shown = false;
        const auto show = [&](const PropertyBag &bag) {
            if (chosen == AllStandards || bag.Standard_ID == chosen) {
                grdProperties->ShowProperties(bag);
                shown = true;
            }
        };
        forEachBagOfType(m_firstPropertyType, show);
        if (m_secondPropertyType != 0)
            forEachBagOfType(m_secondPropertyType, show);
        if (!shown)
            ShowNoDataText();
        grdProperties->ShowScrollBar();
        grdProperties->show();
    } catch (const Failure &f) {
        ShowError(QStringLiteral("uctlProperties"), QStringLiteral("Show"), f.Number(), f.Description());
    }
}

QString uctlPropertiesView::noDataText() const
{
    switch (m_title) {
    case 0: return text(2);
    case 1: return text(50);
    case 2: return text(51);
    default: return QString();
    }
}

void uctlPropertiesView::ShowNoDataText()
{
    grdProperties->ShowValueInMergedRow(noDataText(), 0);
}

void uctlPropertiesView::m_objDialogLanguage_AfterLanguageChange()
{
    if (grdProperties->isVisible())
        Show();
    if (m_objDialogLanguage && m_objDialogLanguage->LanguageClass())
        LanguageForms::TranslateForm(*m_objDialogLanguage->LanguageClass(), this);
}

void uctlPropertiesView::resizeEvent(QResizeEvent *event)
{
    IPagePropertiesView::resizeEvent(event);
    const int labelWidth = lblStandard->sizeHint().width();
    const int comboHeight = cboStandard->sizeHint().height();
    const int labelHeight = lblStandard->sizeHint().height();
    const int comboLeft = labelWidth + int(LabelGap * m_scale);
    lblStandard->setGeometry(0, (comboHeight - labelHeight) / 2, labelWidth, labelHeight);
    cboStandard->setGeometry(comboLeft, 0, std::max(0, width() - comboLeft), comboHeight);
    const int gridTop = comboHeight + int(GridGap * m_scale);
    grdProperties->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
}
