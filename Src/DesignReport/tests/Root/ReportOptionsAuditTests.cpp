// The round-trip audit of the report options: the report root stores none of its fields (the items,
// the other options and the appendix switch last for the document's session), so every field is on
// the reviewed list of fields not stored, with its reason.
#include "Options/OutDesignOptionSheet.h"
#include "Root/KsarOutDesignStd.h"

#include "FieldAudit.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

TEST(ReportOptionsAudit, EveryFieldIsListedAsNotStored)
{
  CFieldAudit<CKsarOutDesignStd> root("CKsarOutDesignStd");
  for (const char* field :
       {"m_pOptionStd, m_pDoc, m_pDataStd, m_pDBDataStd, m_pCalcStd",
        "m_pOutDesignDlg, m_pReport, m_pOptionSheet", "m_pItemList, m_pEtcList", "m_nTmpObj"})
    root.Unstored(field);
  CKsarOutDesignStd sample;
  const CKsarOutDesignStd fresh;
  root.Expect(sample, fresh, [](CKsarOutDesignStd&) { return std::make_unique<CKsarOutDesignStd>(); });

  CFieldAudit<COutDesignOptionSheet> sheet("COutDesignOptionSheet");
  for (const char* field : {"m_bAppendix", "m_pageItems, m_pageEtc, m_pageExcel, m_pEdit, m_pStd"})
    sheet.Unstored(field);
  COutDesignOptionSheet sampleSheet("출력 옵션");
  const COutDesignOptionSheet freshSheet("출력 옵션");
  sheet.Expect(sampleSheet, freshSheet,
               [](COutDesignOptionSheet&) { return std::make_unique<COutDesignOptionSheet>("출력 옵션"); });
}

} // namespace
