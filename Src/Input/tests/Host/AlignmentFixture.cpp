// The small test alignment.
#include "AlignmentFixture.h"

#include "LineInfoApp.h"
#include "Root/KsarDataStd.h"

// Builds a one-line alignment in memory, with all its inputs set before SetDataIp computes it, and
// can hand the result to a project root.
CLineInfoApp* MakeTestAlignment(double dRadius)
{
  auto* pApp = new CLineInfoApp;
  CLineInfo* pLine = pApp->AddLineInfo();
  pLine->SetName("본선");
  pLine->SetStationStt(0.0);
  pLine->SetDrawStep(20000.0);
  pLine->SetPointStt(CDPoint(0.0, 0.0));
  pLine->AddIp(CLineSplit(CDPoint(100000.0, 100000.0), dRadius));
  pLine->SetPointEnd(CDPoint(200000.0, 0.0));
  // The rows run to station 300000 mm, past the end of the line: its two straight legs add up to
  // about 282843 mm.
  pLine->m_arrVip = {{0.0, 10000.0, 0.0}, {300000.0, 13000.0, 0.0}};
  pLine->m_arrEarth = {{0.0, 9000.0}, {300000.0, 12000.0}};
  pLine->SetSlopePairs({{0.0, -0.02, 0.02}, {300000.0, -0.03, 0.03}});
  CString strError;
  pApp->SetDataIp(strError);
  return pApp;
}

CLineInfo* AddTestAlignment(CKsarDataStd& root, double dRadius)
{
  CLineInfoApp* pApp = MakeTestAlignment(dRadius);
  root.AddTalvane(pApp);
  root.m_nTypeInputLine = 0;
  return pApp->GetLine(0);
}
