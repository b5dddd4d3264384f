#pragma once

#include "platform/report/ReportLayout.h"

class QPainter;

// Draws laid-out pages; the painter's coordinates are twips from the page's top-left corner.
class ReportPainter
{
public:
    static void paint(QPainter &painter, const ReportPage &page);
};
