// The settlement report's English phrases and the chapter's Korean for them.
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
  {" mm; deflection area Vs of the final stage ", " ㎜, 최종 단계의 벽체 변위 면적 Vs = "},
  {" m2, influence distance D ", " ㎡, 영향 거리 D = "},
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
