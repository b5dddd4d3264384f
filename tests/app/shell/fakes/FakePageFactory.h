#pragma once

#include "app/shell/PageFactory.h"
#include "tests/app/shell/fakes/FakeCompositionSearch.h"
#include "tests/app/shell/fakes/FakeCompositionView.h"
#include "tests/app/shell/fakes/FakeDescription.h"
#include "tests/app/shell/fakes/FakeInfo.h"
#include "tests/app/shell/fakes/FakePropertiesView.h"
#include "tests/app/shell/fakes/FakePropertySearch.h"
#include "tests/app/shell/fakes/FakeResultCombination.h"
#include "tests/app/shell/fakes/FakeSelection.h"
#include "tests/app/shell/fakes/FakeStandardComparison.h"
#include "tests/app/shell/fakes/FakeSupplier.h"

// Gives the main window pages that record every call into CallLog.
class FakePageFactory : public PageFactory
{
public:
    IPageSelection *createSelection(QWidget *parent) override { return new FakeSelection(parent); }
    IPageDescription *createDescription(QWidget *parent) override { return new FakeDescription(parent); }
    IPageInfo *createInfo(QWidget *parent) override { return new FakeInfo(parent); }
    IPageCompositionView *createCompositionView(QWidget *parent) override { return new FakeCompositionView(parent); }
    IPagePropertiesView *createPropertiesView(QWidget *parent) override { return new FakePropertiesView(parent); }
    IPageSupplier *createSupplier(QWidget *parent) override { return new FakeSupplier(parent); }
    IPageStandardComparison *createStandardComparison(QWidget *parent) override
    {
        return new FakeStandardComparison(parent);
    }
    IPageCompositionSearch *createCompositionSearch(QWidget *parent) override
    {
        return new FakeCompositionSearch(parent);
    }
    IPagePropertySearch *createPropertySearch(QWidget *parent) override { return new FakePropertySearch(parent); }
    IResultCombination *createResultCombination() override { return new FakeResultCombination(); }
};
