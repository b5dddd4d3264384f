#include "app/shell/PageFactory.h"

#include "app/shell/PlaceholderCompositionSearch.h"
#include "app/shell/PlaceholderCompositionView.h"
#include "app/shell/PlaceholderDescription.h"
#include "app/shell/PlaceholderInfo.h"
#include "app/shell/PlaceholderPropertiesView.h"
#include "app/shell/PlaceholderPropertySearch.h"
#include "app/shell/PlaceholderResultCombination.h"
#include "app/shell/PlaceholderSelection.h"
#include "app/shell/PlaceholderStandardComparison.h"
#include "app/shell/PlaceholderSupplier.h"

PageFactory::~PageFactory() = default;

IPageSelection *PageFactory::createSelection(QWidget *parent) { return new PlaceholderSelection(parent); }
IPageDescription *PageFactory::createDescription(QWidget *parent) { return new PlaceholderDescription(parent); }
IPageInfo *PageFactory::createInfo(QWidget *parent) { return new PlaceholderInfo(parent); }
IPageCompositionView *PageFactory::createCompositionView(QWidget *parent) { return new PlaceholderCompositionView(parent); }
IPagePropertiesView *PageFactory::createPropertiesView(QWidget *parent) { return new PlaceholderPropertiesView(parent); }
IPageSupplier *PageFactory::createSupplier(QWidget *parent) { return new PlaceholderSupplier(parent); }
IPageStandardComparison *PageFactory::createStandardComparison(QWidget *parent)
{
    return new PlaceholderStandardComparison(parent);
}
IPageCompositionSearch *PageFactory::createCompositionSearch(QWidget *parent)
{
    return new PlaceholderCompositionSearch(parent);
}
IPagePropertySearch *PageFactory::createPropertySearch(QWidget *parent) { return new PlaceholderPropertySearch(parent); }
IResultCombination *PageFactory::createResultCombination() { return new PlaceholderResultCombination(); }
