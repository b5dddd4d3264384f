#include "app/shell/PageFactory.h"

#include "app/browse/uctlCompositionView.h"
#include "app/browse/uctlDescription.h"
#include "app/browse/uctlInfo.h"
#include "app/browse/uctlPropertiesView.h"
#include "app/browse/uctlSelection.h"
#include "app/browse/uctlStandardComparison.h"
#include "app/browse/uctlSupplier.h"
#include "app/combination/frmErgebniskombination.h"
#include "app/composition/uctlCompositionSearch.h"

#include "app/shell/PlaceholderPropertySearch.h"

namespace {
// An empty page still shows where it lies.
template <typename Page>
Page *blank(Page *page)
{
    page->setAttribute(Qt::WA_StyledBackground);
    page->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9aa4b0;"));
    return page;
}
} // namespace

PageFactory::~PageFactory() = default;

IPageSelection *PageFactory::createSelection(QWidget *parent) { return new uctlSelection(parent); }
IPageDescription *PageFactory::createDescription(QWidget *parent) { return new uctlDescription(parent); }
IPageInfo *PageFactory::createInfo(QWidget *parent) { return new uctlInfo(parent); }
IPageCompositionView *PageFactory::createCompositionView(QWidget *parent) { return new uctlCompositionView(parent); }
IPagePropertiesView *PageFactory::createPropertiesView(QWidget *parent)
{
    return new uctlPropertiesView(parent);
}
IPageSupplier *PageFactory::createSupplier(QWidget *parent) { return new uctlSupplier(parent); }
IPageStandardComparison *PageFactory::createStandardComparison(QWidget *parent)
{
    return new uctlStandardComparison(parent);
}
IPageCompositionSearch *PageFactory::createCompositionSearch(QWidget *parent)
{
    return new uctlCompositionSearch(parent);
}
IPagePropertySearch *PageFactory::createPropertySearch(QWidget *parent)
{
    return blank(new PlaceholderPropertySearch(parent));
}
IResultCombination *PageFactory::createResultCombination() { return new frmErgebniskombination(); }
