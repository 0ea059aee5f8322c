// CKsarDBTypeDefaults: the built-in grouting types, the grouting-method comparison table and the
// PS wale record.
#include "Defaults/KsarDBTypeDefaults.h"
#include "Defaults/GroutingSystemDefaults.h"

#include <iterator>

namespace {

// One row of the comparison table, in the record's field order.
struct GroutingSystemRow
{
  // The table rows below fill these fields by position. Most neighbours are plain text pointers,
  // so two swapped texts would still compile and simply show up in the wrong column.
  const char* name;
  const char* material;
  const char* injection;
  const char* purpose;
  const char* strength;
  const char* permeability;
  const char* remark;
  const char* diaText;
  double space; // mm
  // Where the diameter text gives a range, this number is its middle: "φ 800~1200" goes with 1000,
  // "φ 1200~2000" with 1600 and "φ 300~500" with 400. The text and the number are stored
  // separately, so both need changing together.
  double dia;   // mm
  // The costs are finished display texts with their unit, not numbers to calculate with; rows
  // without cost figures hold empty texts.
  const char* cost1;
  const char* cost2;
  const char* costTotal;
};

// Shared by the S.G.R and M.S.G rows, so an edit here changes both. The line breaks are part of
// the text.
constexpr const char* kStrengthSGR = "일축압축강도\n10~30 kg/㎠\n점성토\n0.5~5.0 kg/㎠";
constexpr const char* kRemarkSGR =
    "·유도공간을 이용한 저압주입\n 으로 지반의 교란 및 \n인접구조물에 영양이 적음\n"
    "·환경오염 안정성이 높음\n·실트질 모래지반 및 미세\n 한 Crack부분까지 주입";

// clang-format off
const GroutingSystemRow kGroutingSystems[14] = {
  {"S.G.R", "시멘트계+규산+SGR약액", "2.0 Shot", "차수", kStrengthSGR, "1×10^-5 ~ 1×10^-6", kRemarkSGR,
   "φ 1000", 800, 1000, "118,000(원/㎡)", "90,290(원/㎡)", "58.9억"},
  {"J.S.P", "시멘트계", "2중관", "차수 및 지반보강", "점성토\n20~40 kg/㎠\n사질토\n40~90 kg/㎠", "",
   "교반혼합공법", "φ 800~1200", 800, 1000, "", "", ""},
  {"S.I.G", "시멘트계", "3중관", "차수 및 지반보강", "점성토\n100~200 kg/㎠\n사질토\n200~300 kg/㎠", "",
   "치환공법", "φ 1200~2000", 800, 1600, "", "", ""},
  {"C.C.P", "물유리계현탁형\n시멘트계", "단관롯드", "차수 및 지반보강",
   "점성토 \n25~30 kg/㎠\n사질토 \n30~40 kg/㎠", "", "기계교반 혼합공법", "φ 300~500", 300, 400, "", "", ""},
  {"L.W", "시멘트+규산+벤토나이트", "2.0 Shot", "차수", "일축압축강도\n5~6 kg/㎠\n점성토\n0.5~2.0kg/㎠",
   "1×10^-4 ~ 1×10^-5",
   "·투수성이 큰 지반에서\n 는 완벽한 차수곤란 \n·장기간 경과시 내구성저하\n·알칼리성 약액이 용해시\n 지하수에 악영향",
   "φ 800", 600, 800, "137,000(원/㎡)", "57,290(원/㎡)", "37.2억"},
  {"Mc.G", "미분말시멘트+불용화실\n리케이트", "2.0 Shot", "차수 및 지반보강", "일축압축강도\n10~30 kg/㎠",
   "1×10^-5 ~ 1×10^-6",
   "·미분말 시멘트로 세립지\n 반의 주입성이 우수 \n·불용화 실리케이트를 사\n 용하여 약액용탈 방지\n"
   "역류방지 특수선단으로\n주입밸브 막힘 방지",
   "φ 1000", 800, 1000, "117,079(원/㎡)", "81,955(원/㎡)", "53.4억"},
  {"M.S.G", "초미립시멘트+특수규산", "2.0 Shot", "차수", kStrengthSGR, "1×10^-5 ~ 1×10^-6",
   "·유도공간을 이용한 저압주\n 입으로 지반의 교란 및 인 \n 접구조물에 영향이 적음\n·호나경오염 안정성이 높음\n"
   "·실트질 모래지반 및 미세\n 한 Crack 부분까지 주입 \n 가능",
   "φ 1000", 800, 1000, "118,000(원/㎡)", "90,290(원/㎡)", "58.9억"},
  {"C.F", "시멘트+비알칼리 실리카졸", "1.5~2.0 Shot", "차수", "사질토\n5~30 kg/㎠", "1×10^-6 ~ 1×10^-7",
   "·더블 패커방식으로 완결\n 형 주입 \n·Silica sol은 중성영역에\n 서 사용되어 Water Glass\n"
   " 의 알칼리가 전혀없음\n·지하수에 의한 희석영향\n 없음",
   "φ 1000", 800, 1000, "126,630(원/㎡)", "72,810(원/㎡)", "47.5억"},
  {"S.G.M", "시멘트+비알칼리 실리카졸", "2.0 Shot", "차수", "일축압축강도\n 15~50 kg/㎠", "1×10^-5 ~ 1×10^-6",
   "·중고압(50~100kg/㎠)\n 혼합침투로 구근형성 \n·세립질지반 주입성 저하\n·겔타임 조절이 용이하여\n"
   " 유속의 흐름이 빠른 자\n 갈, 전석측에 시공가능",
   "φ 500", 400, 500, "89,997(원/㎡)", "53,998(원/㎡)", "35.2억"},
  {"N.D.S", "초미립시멘트+NDS약액", "2.0 Shot", "차수", "초기강도\n3~20 kg/㎠\n장기강도\n10~150 kg/㎠",
   "1×10^-5 ~ 1×10^-6",
   "·규산소다를 사용하지 않으\n 므로 용탈현상이 없어 반 \n 영구적인 내구성을 지님\n·Gel Time조절로 차수성\n"
   " 우수\n·초기강도 발현 및 장기강\n 도 우수",
   "φ 1000", 800, 1000, "113,000(원/㎡)", "77,495(원/㎡)", "50.5억"},
  {"A.S.G", "시멘트+규산+ASG약액", "2.0 Shot", "차수", "일축압축강도\n10~20 kg/㎠\n호모겔강도\n0.5 kg/㎠",
   "1×10^-5 ~ 1×10^-6",
   "·미세한 공극의 지반에\n 주입가능 \n·환경오염문제 없음\n·알칼리 용탈이 거의 없\n 는 반영구적인 내구성\n"
   " 의 증가가 가능",
   "φ 1000", 800, 1000, "105,000(원/㎡)", "61,924(원/㎡)", "40.4억"},
  {"B.G.I", "시멘트+규산+BGI약액", "2.0 Shot", "차수", "호모겔강도\n10~30 kg/㎠", "1×10^-5 ~ 1×10^-6",
   "·지반에 따라 Gel-Time 조절\n·요알현상이 없고 영구차 \n 수벽시공이 가능\n·대상지반내 한정주입가능",
   "φ 1000", 800, 1000, "113,000(원/㎡)", "79,359(원/㎡)", "51.8억"},
  {"S.R.C", "시멘트+재활용이토+토사", "3중관식 고압주입", "차수 및 지반보강",
   "점성토\n20~50 kg/㎠\n사질토\n50~150 kg/㎠", "1×10^-6 ~ 1×10^-7",
   "·슬라임 재사용으로 친환\n 경적 \n·개량지반의 강도조정 용이\n·지반의 융기 미발생\n·대규모 공사에 유리",
   "φ 1000", 800, 1000, "140,000(원/㎡)", "128,406(원/㎡)", "83.7억"},
  {"S.Q.J", "Cement Paste(W/C=1/1)", "다중관식 고압주입", "차수 및 지반보강",
   "점성토\n10~40 kg/㎠\n사질토\n30~100 kg/㎠", "1×10^-6 ~ 1×10^-7",
   "·사각형태의 연속벽 개량체\n BL= \n(0.34~0.4)/(2.5~3.0)m\n·공사기간이 단축, 강성\n 우수\n·슬라임 폐기처리\n"
   "·대규모 공사에 유리",
   "B = 40cm", 2500, 4000, "158,000(원/㎡)", "92,303(원/㎡)", "60.2억"},
};
// clang-format on

} // namespace

void CKsarDBTypeDefaults::MakeTempGroutingDefault()
{
  // Five entries for the method codes 0-4; the loop passes its index both as the position and as
  // the code, so entry 3 becomes CCP.
  MakeTempGrouting(5);
  for (LONG i = 0; i < 5; ++i)
    SetDefaultGrouting(i, i);
}

void CKsarDBTypeDefaults::SetGroutingDefault(LONG k)
{
  CKsarDBGrouting* grouting = m_arrGrouting.GetAtOrNull(k);
  if (!grouting)
    return;
  // The number is the index itself, not one above it as in the deck and joint setters: a type
  // added after the five built-in ones, at index 5, is named "Grouting5".
  grouting->m_strName.Format("Grouting%d", k);
  // Clearing comes before the defaults, since the other way round it would wipe the values just
  // written.
  grouting->ClearMapData();
  grouting->SetDefaultSGR();
}

void CKsarDBTypeDefaults::SetDefaultGrouting(LONG k, LONG nMethod)
{
  CKsarDBGrouting* grouting = GetGrouting(k);
  if (!grouting)
    return;
  // The owner and the clearing apply to every method code. With a code outside 0-4 the entry
  // therefore loses its old values but keeps its name.
  grouting->m_pOwner = m_pCatalogue;
  grouting->ClearMapData();
  // clang-format off
  switch (nMethod)
  {
  // These names have no dots, while the comparison table writes "S.G.R" and "J.S.P", so a search
  // by name does not match between the two.
  case 0: grouting->m_strName = "SGR"; grouting->SetDefaultSGR(); break;
  case 1: grouting->m_strName = "JSP"; grouting->SetDefaultJSP(); break;
  case 2: grouting->m_strName = "SIG"; grouting->SetDefaultSIG(); break;
  case 3: grouting->m_strName = "CCP"; grouting->SetDefaultCCP(); break;
  case 4: grouting->m_strName = "LW";  grouting->SetDefaultLW();  break;
  default: break;
  }
  // clang-format on
}

void CKsarDBTypeDefaults::MakeTempGroutingSystemDefault()
{
  // This count, the loop's limit and the table's array size have to stay equal. A larger array
  // size without added rows would still compile and leave rows of null texts.
  MakeTempGroutingSystem(14);
  for (LONG i = 0; i < 14; ++i)
  {
    const GroutingSystemRow& row = kGroutingSystems[i];
    // The entry is used without a test, which relies on the list having been sized just above.
    CDBGroutingSystem& system = *GetGroutingSystem(i);
    system.m_strName = row.name;
    system.m_strMaterial = row.material;
    system.m_strInjection = row.injection;
    system.m_strPurpose = row.purpose;
    system.m_strStrength = row.strength;
    system.m_strPermeability = row.permeability;
    system.m_strRemark = row.remark;
    system.m_strDiaText = row.diaText;
    system.m_dSpace = row.space;
    system.m_dDia = row.dia;
    system.m_strCost1 = row.cost1;
    system.m_strCost2 = row.cost2;
    system.m_strCostTotal = row.costTotal;
  }
}

BOOL GetGroutingSystemDefaultSize(LONG i, CString& strName, double& dSpace, double& dDia)
{
  // The limit comes from the table itself, so it follows added rows. The size is cast to LONG to
  // keep the comparison signed. On a rejected index the three outputs keep their values.
  if (i < 0 || i >= static_cast<LONG>(std::size(kGroutingSystems)))
    return FALSE;
  strName = kGroutingSystems[i].name;
  // Read straight from the static table, so no catalogue has to exist: index 0 gives "S.G.R", 800
  // and 1000.
  dSpace = kGroutingSystems[i].space;
  dDia = kGroutingSystems[i].dia;
  return TRUE;
}

void CKsarDBTypeDefaults::MakeTempPS2WaleDefault()
{
  // The record is completed in a local pointer and handed over last, so the member never holds a
  // half-filled one. The handover releases the record held before, and pointers to that one must
  // not be used afterwards.
  auto wale = std::make_unique<CKsarDBPS2Wale>();
  wale->m_pOwner = m_pCatalogue;
  wale->SetDefaultData();
  m_pPS2Wale = std::move(wale);
}
