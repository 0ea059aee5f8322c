// The base page's figure of the catalogue section a page has selected.
#include "KsarInputBaseDlg.h"

#include "DrawingEntry.h"
#include "InputNumber.h"
#include "KsarInputStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatBeam.h"

namespace
{
// The section tables by the kind ImportType gives.
constexpr const char* kSectionTables[] = {"HSteel", "HSteelPile", "EqualAngles", "UnequalAngles", "Channels"};
} // namespace

void CKsarInputBaseDlg::DrawDataBase(CSkedra* pCanvas)
{
  const CDBMatBeam* pBeam = GetBeamSelectTree();
  CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  if (!pCanvas || !pBeam || !pDB || !pDB->m_pDBDefault || !pDB->m_pDBDefault->m_DBControl.IsOpenDB())
    return;
  const int nKind = CKsarInputStd::ImportType(pBeam->m_strName);
  if (nKind < 0 || nKind >= static_cast<int>(std::size(kSectionTables)))
    return;
  // The row is found by its name; every row of the table can be drawn, the last ones included.
  const CString strRow =
      pDB->m_pDBDefault->ReadDB(kSectionTables[nKind], "Field2", pBeam->m_strName, "Field1");
  LONG nRow = 0;
  if (!ParseInputInteger(strRow, nRow) || nRow < 0)
    return;
  drawing_entry::DrawCatalogueSection(m_pStd->GetOptionStd(), m_pStd->GetDataStd(), pDB, pCanvas, nKind,
                                      nRow);
}
