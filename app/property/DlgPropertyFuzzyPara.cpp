#include "app/property/DlgPropertyFuzzyPara.h"

#include "app/property/PropertyFilter.h"
#include "app/shell/ShowError.h"
#include "platform/common/LanguageClass.h"
#include "platform/common/LanguageForms.h"
#include "platform/common/SystemToolsGui.h"
#include "platform/core/Failure.h"
#include "platform/widgets/KeyCodes.h"
#include "platform/widgets/NumEntry.h"
#include "platform/widgets/UiServices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
std::function<void(DlgPropertyFuzzyPara &)> &presenter()
{
    static std::function<void(DlgPropertyFuzzyPara &)> p;
    return p;
}
} // namespace

DlgPropertyFuzzyPara::DlgPropertyFuzzyPara(std::shared_ptr<LanguageClass> language, QWidget *parent)
    : QDialog(parent), m_language(std::move(language))
{
    setObjectName(QStringLiteral("DlgPropertyFuzzyPara"));
    setWindowTitle(QStringLiteral("Parameter Unscharfe Suche"));
    m_lblMaxTol = new QLabel(QStringLiteral("Zugelassene Toleranz:"), this);
    m_lblMaxTol->setObjectName(QStringLiteral("lblMaxTol"));
    m_txtMaxTol = new NumEntry(this);
    m_txtMaxTol->setObjectName(QStringLiteral("txtMaxTol"));
    m_txtMaxTol->setFrontNumbers(3);
    m_txtMaxTol->setBackNumbers(0);
    m_txtMaxTol->setAlignment(1);
    m_txtMaxTol->setFormatEnabled(false);
    m_txtMaxTol->setText(QStringLiteral("20"));
    m_lblMaxTol->setBuddy(m_txtMaxTol);
    auto *percent = new QLabel(QStringLiteral("%"), this);
    m_cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    m_cmdOk->setObjectName(QStringLiteral("cmdOk"));
    m_cmdOk->setDefault(true);
    m_cmdCancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_lblMaxTol, 0, 0);
    grid->addWidget(m_txtMaxTol, 0, 1);
    grid->addWidget(percent, 0, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdOk);
    buttons->addWidget(m_cmdCancel);
    grid->addLayout(buttons, 1, 0, 1, 3);

    // The whole entry is selected whenever the field is entered, also by a click.
    connect(m_txtMaxTol, &NumEntry::GotFocus, this, [this] {
        QTimer::singleShot(0, m_txtMaxTol, [this] { m_txtMaxTol->selectAll(); });
    });
    // Enter in the field confirms like the OK button.
    connect(m_txtMaxTol, &NumEntry::KeyDown, this, [this](int, int keyCode, int) {
        if (keyCode == KeyCodes::Return)
            cmdOk_Click();
    });
    connect(m_cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    if (m_language)
        LanguageForms::TranslateForm(*m_language, this);
    SystemToolsGui::PrepareForm(this);
    m_ok = false;
}

void DlgPropertyFuzzyPara::setToleranceText(const QString &text)
{
    m_txtMaxTol->setText(text);
}

void DlgPropertyFuzzyPara::cmdOk_Click()
{
    try {
        const QString entry = m_txtMaxTol->Text().trimmed();
        if (entry.isEmpty()) {
            MsgBox(m_language ? m_language->Text(42) : QString(), UiServices::vbExclamation);
            m_txtMaxTol->setFocus();
            return;
        }
        const std::optional<double> tolerance = PropertyFilter::cellNumber(entry);
        if (!tolerance)
            throw Failure(Failure::TypeMismatch, QStringLiteral("Type mismatch"));
        m_tolerance = *tolerance;
        m_ok = true;
        accept();
    } catch (const Failure &f) {
        ShowError(QStringLiteral("DlgPropertyFuzzyPara"), QStringLiteral("cmdOk_Click"), f.Number(), f.Description());
    }
}

void DlgPropertyFuzzyPara::cmdCancel_Click()
{
    m_ok = false;
    reject();
}

void DlgPropertyFuzzyPara::run()
{
    SystemToolsGui::PrepareForm(this);
    if (presenter())
        presenter()(*this);
    else
        exec();
}

void DlgPropertyFuzzyPara::setPresenter(std::function<void(DlgPropertyFuzzyPara &)> p)
{
    presenter() = std::move(p);
}
