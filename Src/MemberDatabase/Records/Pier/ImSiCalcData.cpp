// The pier quick-calculation defaults.
#include "Records/Pier/ImSiCalcData.h"

namespace {

void Fill(CDoubleArray& values, std::initializer_list<double> list)
{
  values.RemoveAll();
  for (double v : list)
    values.Add(v);
}

// The data set of a used and enabled side: active, named after the section, with its levels.
void SetSide(LONG& active, CImSiCalcDataElastic& data, const CString& section, const char* suffix)
{
  active = 1;
  data.m_strName.Format("%s-%s", section.GetString(), suffix);
  data.m_dValue1 = 1500;
  Fill(data.m_arrLevel1, {1000, 3500, 7000, 9500, 12000});
  Fill(data.m_arrLevel2, {1500, 4000, 7500, 10000, 12500});
}

} // namespace

CImSiCalcDataElastic::CImSiCalcDataElastic()
{
  Fill(m_arrDepth, {0, 2, 5, 10});
  Fill(m_arrCount, {5, 4, 6, 7});
}

void CImSiCalcDataDan01::SetDefaultCalc(LONG nMode)
{
  struct Section
  {
    const char* name;
    const char* support;
    LONG flagA, flagB, leftUse, rightUse, leftEnable, rightEnable;
  };
  // clang-format off
  static const Section four[] = {
    {"교각1-1", "양면지보-D1",                   1, 1, 1, 1, 1, 1},
    {"교각1-2", "측면파일-23번↔측면파일-81번",     1, 1, 1, 1, 0, 1},
    {"교각1-3", "일면지보-O1",                   0, 0, 1, 0, 1, 0},
    {"교각1-4", "측면파일-36번",                 0, 0, 1, 0, 1, 0},
  };
  static const Section one[] = {
    {"교각1", "양면지보-D1", 1, 1, 1, 1, 1, 1},
  };
  // clang-format on
  const Section* sections = nMode == 1 ? four : one;
  const INT_PTR count = nMode == 1 ? 4 : 1;
  ResizeObArray<CImSiCalcDataDan02>(m_arrCalc, count);
  for (INT_PTR i = 0; i < count; ++i)
  {
    CImSiCalcDataDan02& s = *m_arrCalc[i];
    s.m_strName = sections[i].name;
    s.m_strSupport = sections[i].support;
    s.m_bFlagA = sections[i].flagA;
    s.m_bFlagB = sections[i].flagB;
    s.m_bLeftUse = sections[i].leftUse;
    s.m_bRightUse = sections[i].rightUse;
    s.m_bLeftEnable = sections[i].leftEnable;
    s.m_bRightEnable = sections[i].rightEnable;
    s.m_dDim[0] = s.m_dDim[1] = s.m_dDim[2] = 10;
    s.m_bFlagC = 1;
    s.m_nValue11 = 0;
    if (s.m_bLeftUse && s.m_bLeftEnable)
      SetSide(s.m_bLeftActive, *s.m_pLeft, s.m_strName, "좌");
    if (s.m_bRightUse && s.m_bRightEnable)
      SetSide(s.m_bRightActive, *s.m_pRight, s.m_strName, "우");
  }
}

void CImSiCalcDataDan01::AddCalcDefault()
{
  auto section = std::make_unique<CImSiCalcDataDan02>();
  section->m_strName.Format("%s-%d", m_strName.GetString(), GetCalcSize() + 1);
  section->m_dDim[0] = 40;
  section->m_dDim[1] = 40;
  section->m_dDim[2] = 30;
  section->m_bFlagA = 1;
  section->m_bFlagB = 1;
  section->m_bLeftUse = 1;
  section->m_bRightUse = 1;
  section->m_bLeftEnable = 0;
  section->m_bRightEnable = 0;
  section->m_bFlagC = 0;
  section->m_nValue11 = 0;
  m_arrCalc.Add(section.get());
  section.release();
}
