#include "platform/widgets/NumEntryValidator.h"

QValidator::State NumEntryValidator::validate(QString &input, int &) const
{
    return NumEntryRules::accepts(input, limits) ? Acceptable : Invalid;
}
