// The site's two general drawing notes, rebuilt each time the general sheets ask for them.
#include "Site/KsarObj.h"

#include "Root/RootRecords.h"

#include "ObjectContainers.h"

#include <initializer_list>
#include <memory>

namespace
{

// Lines are kept character for character, leading and trailing blanks included.
// clang-format off
const char* const kNote1[] = {
  "1. 파일천공 및 보조공법 시공을 위한 지반 천공시 반드시 줄파기를 시행하여",
  "   지장물의 유무를 확인 하여야 한다.",
  "2. ROCK BOLT는  연암 이상에서 설치함을 원칙으로 하고 불리한 절리 발생시",
  "   보강 조치를 하여야 한다.",
  "3. 가시설 계획은 지반조사 결과를 분석하여 적용 하였으나 굴착결과 도면과 ",
  "   상이할 경우  가시설 계획을 재검토 하여야 한다.",
  "4. 토류판 설치시 지반 침하를 최소화 할수 있도록 배면을 뒷채움 하여야 한다.",
  "5. 수평 및 수직 보강재는 버팀보 설치시 즉시 설치 하여야 한다.",
  "6. JACK 설치 및 버팀보 연결 위치는 수평, 수직 Zig, Zag로 설치하여야 하며 ",
  "   계절별 온도에 따라 버팀보 축력을 측정하고 느슨해질 경우에는 재 긴장 ",
  "7. 지반 그라우팅은 풍화암 상단 -1.0m까지 실시한다.",
  "8. 숏크리트는 연암 이상의 암반에 설치하는 것을 원칙으로 하고, 절리에 대한",
  "   토압이 과대하게 발생 할 경우 토류판 및 토류벽으로 검토하여 변경하여야",
  "   한다.",
  "9. 강재의 이음 및 접합을 위한 강판의 천공작업은 천공기(DRILL)에 의하여야 ",
  "   하며, 어떠한 경우에도 산소용접기를 사용해서는 안된다.",
  "10.보강 스티프너등 용접 접합이 필요한 경우는 별도로 표시하지 않는한 FILLET ",
  "   용접(T=6mm이상)을 원칙으로 한다.",
  "11.인접한 H-파일을 연속하여 이음말뚝으로 사용할 경우 말뚝의 이음위치가 ",
  "   동일한 위치에 시공되지 않도록 하여야 한다.",
  "12.복공판 진입부 전방노면에 과속방지시설의 표면도색으로 감속을 유도 하여야 ",
  "   한다.",
  "13.공사중 사람의 통행이 빈번하여 횡단보도를 설치할 경우에는 교차로 구간 및",
  "   횡단보도 전방 차량정지선에서 8m구간에는 미끄럼 방지시설을 하여야 한다.",
  "14.급기울기(5%이상)에는 주형 전도방지 시설 및 미끄럼방지 시설을 하여야 한다.",
};
// Each element is one printed line. Nothing here wraps text, so a sentence that runs on needs a
// further element with its own indent, and the item numbers are part of the text.
const char* const kNote2[] = {
  "1. 시공시 지장물을 철저히 파악하여 보호대책을 강구.",
  "2. 수평,수직보강재는 버팀보에 즉시 설치.",
  "3. 띠장이음은 파일위치에서 실시.",
  "4. 파일,버팀보 이음위치가 일직선상에 놓이지 않도록 함.",
  "5. 노면유입수를 고려한 복공을 시공.",
  "6. 버팀보설치시 하단50cm까지 굴착 후 버팀보를 설치.",
  "7. 천공시 PILE LINE 중심선을 기준.",
  "8. 굴착시 암반심도가 상이할 경우 구조계산을 재검토한 후",
  "   지보재의 종류 및 간격등을 결정.",
  "9. 버팀보의 선행하중은 설계하중의 50~80%에 상당하는",
  "   Pre-Load를 원칙으로 하되 토류벽강성,배면 뒷채움을",
  "  고려해 결정.",
  "10.H-Pile인발후 그라우팅 또는 물다짐에 의한 모래뒷채움 ",
  "  으로 즉시 충진.",
  "11.지반 그라우팅은 파일항타후 토공굴착 전에 시행.",
  "12.보조 파일은 가시설 상세도 B-TYPE을 적용한다.",
  "13.사보강재용 중간 Pile은 횡방향 STRUT와 현장 여건을 ",
  "   감안하여 배치한다.",
  "14.토류판 두께는 지층상태, 지하수위 및 굴착심도등 현장",
  "   여건을 고려하여 안정성을 확보하면서, 경제적인 시공이",
  "15.어스앵커 긴장부는 수시로 점검하고 필요시 재긴장 ",
  "   하여야 함.",
};
// clang-format on

template <size_t N>
std::unique_ptr<CKsarNote> MakeNote(const char* title, const char* const (&lines)[N])
{
  // N is deduced from the array, so adding or removing a line in a table needs no change here. The
  // note stays owned by the unique_ptr until the caller releases it, so it is freed if adding a
  // line throws.
  auto pNote = std::make_unique<CKsarNote>();
  pNote->m_nKind = 0;
  pNote->m_strTitle = title;
  for (const char* p : lines)
    pNote->m_sArrLine.Add(p);
  return pNote;
}

} // namespace

void CKsarObj::SetDrawingNote()
{
  // The old notes go first, so repeated calls still leave two notes. Pointers to notes taken
  // before this call must not be used afterwards.
  DeleteObArrayEntries<CObject>(m_arrDrawingNote);
  // The array holds raw pointers, so release() hands the note over to it; keeping the unique_ptr
  // would delete the note at the end of the statement. NOTE1 is added before NOTE2, which fixes
  // their positions as 0 and 1.
  m_arrDrawingNote.Add(MakeNote("NOTE1", kNote1).release());
  m_arrDrawingNote.Add(MakeNote("NOTE2", kNote2).release());
}
