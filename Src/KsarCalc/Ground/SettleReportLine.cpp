// The settlement report's English phrases and the chapter's Korean for them; the settlement at the
// wall goes on two lines, one line would run past the page's edge.
#include "Ground/SettleReportLine.h"

namespace
{
struct CPhrase
{
  const char* szEngine;
  const char* szChapter;
};
// clang-format off
const CPhrase kPhrases[] = {
  {"GROUND SETTLEMENT behind the wall (for structures see FOUNDATION ANALYSIS)", "굴착 주변의 지반침하 예측"},
  {"Settlement at wall Sw", "벽체 위치의 침하량 Sw"},
  {" mm; deflection area Vs of the final stage ", " ㎜\n   최종 단계의 벽체 변위 면적 Vs = "},
  {" m2, influence distance D ", " ㎡, 영향 거리 D = "},
  {"D = (H + Hp) tan(45 - phi/2) = ", "D = (H + Hp) tan(45° - φ/2) = "},
  {" m, Hp = 0.5 B tan(45 + phi/2) (B for phi 0)", " m, Hp = 0.5 B tan(45° + φ/2) (φ = 0이면 Hp = B)"},
  {"excavation depth H ", "굴착 깊이 H = "},
  {" m, width B ", " m, 굴착 폭 B = "},
  {" m, mean friction angle phi ", " m, 평균 내부마찰각 φ = "},
  {" deg, Hp ", "°, Hp = "},
  {"Distance ( m )", "벽면으로부터 거리 (m)"},
  {"Settlement(mm)", "침하량 (㎜)"},
};
// clang-format on
} // namespace

CString GetSettleReportLine(const CString& strLine)
{
  CString strOut = strLine;
  for (const CPhrase& phrase : kPhrases)
    strOut.Replace(phrase.szEngine, phrase.szChapter);
  return strOut;
}

BOOL IsSettleReportEnd(const CString& strLine)
{
  const CString strTrimmed = CString(strLine).Trim();
  return strTrimmed.Find("Note :") == 0 || strTrimmed.Find("DEPTH CHECK") == 0 ? TRUE : FALSE;
}
