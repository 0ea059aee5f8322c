// The deck-plate table's columns and the next row index.
#include "MemberType/Deck/BokgongTable.h"

#include "InputNumber.h"
#include "KsarInputStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"
#include "MemberType/Frame/PageItems.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"

#include <algorithm>

std::vector<CTickColumn> BokgongColumns(BOOL bShowIndex)
{
  return {{"선택\n", nullptr, 45},
          {"Index\n", nullptr, bShowIndex ? 45 : 0},
          {"형상\nType", nullptr, 100},
          {"Type\n", nullptr, 120},
          {"치수(mm)", "가로", 60},
          {"치수(mm)", "세로", 60},
          {"치수(mm)", "높이", 60},
          {"복개면적\n(㎡)", nullptr, 60},
          {"개당중량\n(kg/piece)", nullptr, 80},
          {"단면적\n(㎠)", nullptr, 80},
          {"단면\n이차모멘트\n(cm^4)", nullptr, 80},
          {"단면계수\n(㎤)", nullptr, 80}};
}

CString NextBokgongIndex(CDBControl& db)
{
  std::vector<CStringArray> rows;
  LONG nMax = 0;
  if (db.ReadTable(kBokgongTable, rows))
    for (const CStringArray& row : rows)
    {
      LONG nIndex = 0;
      if (row.GetSize() > 0 && ParseInputInteger(row[0], nIndex))
        nMax = std::max(nMax, nIndex);
    }
  CString s;
  s.Format("%d", nMax + 1);
  return s;
}

CDBControl* BokgongDatabase(const CKsarInputStd* pStd)
{
  CKsarDBDataStd* pRoot = pStd ? pStd->GetDBDataStd() : nullptr;
  return pRoot && pRoot->m_pDBDefault ? &pRoot->m_pDBDefault->m_DBControl : nullptr;
}

CDialogItem BokgongPicture()
{
  constexpr UINT kBitmap = 14038;
  CResourceTable::Get().RegisterBitmap(kBitmap, "res\\bitmap\\14038.png");
  CDialogItem picture = PageItem(IDC_STATIC, DialogItemKind::Picture, "", CRect(7, 7, 247, 127));
  picture.nBitmapID = kBitmap;
  return picture;
}
