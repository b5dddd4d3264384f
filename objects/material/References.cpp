#include "objects/material/References.h"

void References::Add(const std::shared_ptr<FootnoteReference> &reference)
{
    m_items.add(reference);
}
