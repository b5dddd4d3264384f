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
#include "app/property/uctlPropertySearch.h"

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
IPagePropertySearch *PageFactory::createPropertySearch(QWidget *parent) { return new uctlPropertySearch(parent); }
IResultCombination *PageFactory::createResultCombination() { return new frmErgebniskombination(); }
