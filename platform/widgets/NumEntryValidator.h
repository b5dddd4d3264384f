#pragma once

#include "platform/widgets/NumEntryRules.h"

#include <QValidator>

// Refuses every keystroke that would leave the field with a text its limits do not allow.
class NumEntryValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    NumEntryRules::Limits limits;
};
