#pragma once

class IPageCompositionSearch;
class IPageCompositionView;
class IPageDescription;
class IPageInfo;
class IPagePropertiesView;
class IPagePropertySearch;
class IPageSelection;
class IPageStandardComparison;
class IPageSupplier;
class IResultCombination;
class QWidget;

// Makes the pages and the result-combination window of the main window; tests derive and return
// pages that record what the main window calls.
class PageFactory
{
public:
    virtual ~PageFactory();

    virtual IPageSelection *createSelection(QWidget *parent);
    virtual IPageDescription *createDescription(QWidget *parent);
    virtual IPageInfo *createInfo(QWidget *parent);
    virtual IPageCompositionView *createCompositionView(QWidget *parent);
    virtual IPagePropertiesView *createPropertiesView(QWidget *parent);
    virtual IPageSupplier *createSupplier(QWidget *parent);
    virtual IPageStandardComparison *createStandardComparison(QWidget *parent);
    // Called twice: for the plain and for the advanced instance.
    virtual IPageCompositionSearch *createCompositionSearch(QWidget *parent);
    virtual IPagePropertySearch *createPropertySearch(QWidget *parent);
    // A window of its own: no parent.
    virtual IResultCombination *createResultCombination();
};
