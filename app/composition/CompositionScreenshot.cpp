#include "app/composition/CompositionScreenshot.h"

#include "app/browse/uctlMaterialList.h"
#include "app/composition/uctlCompositionSearch.h"
#include "app/shell/Deklarationen.h"
#include "app/shell/frmMain.h"
#include "platform/core/Variant.h"
#include "platform/widgets/FlexGrid.h"

#include <QPushButton>

bool prepareCompositionScreenshot(frmMain &window, bool advanced)
{
    if (!gMaterialList || !gMaterialList->FindFirst(QStringLiteral("Bezeichnung"), Variant(QStringLiteral("1.4301"))))
        return false;
    ActivatedMaterial am;
    am.IdSteel = gMaterialList->Field(QStringLiteral("Id_Stahl")).toString();
    am.IdDesignation = gMaterialList->Field(QStringLiteral("Id_Stahlbez")).toString();
    am.idDesignationCountry = gMaterialList->Field(QStringLiteral("Id_StahlbezVorkommen")).toString();
    am.Designation = QStringLiteral("1.4301");
    am.DesignationType = gMaterialList->Field(QStringLiteral("Kennung")).toString();
    window.ActivateMaterial(am);
    window.ShowCompositionSearchView();
    window.RefreshViewState();
    window.SelectCompositionTab(advanced ? 1 : 0);
    auto *page = static_cast<uctlCompositionSearch *>(advanced ? window.uctlAdvancedCompositionSearch()
                                                               : window.uctlCompositionSearch());
    page->Show();
    page->CopyComposition();
    page->Search();
    FlexGrid *hits = page->materialList()->grid();
    for (int r = 0; r < hits->Rows(); ++r) {
        if (hits->TextMatrix(r, 0) == QStringLiteral("1.4301")) {
            hits->setRow(r);
            hits->setHighLight(FlexGrid::flexHighlightAlways);
            break;
        }
    }
    return page->hits() && page->hits()->RecordCount() > 0;
}
