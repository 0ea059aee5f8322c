// The check items of the option flag words: key, page text (indented with a tab) and bit, one
// table per word, shared by the option pages and their tests.
#pragma once

#include "Types.h"

#include <span>

struct COptionItem
{
  LPCTSTR m_szKey;
  LPCTSTR m_szText;
  DWORD m_dwBit;
};

// clang-format off
// COutDrawingOptionData::m_dwGeneral. "DRAWPROPILE" also sets m_bDrawProPile.
inline constexpr COptionItem kGeneralItems[] = {
  {"PLAN",               "\t일반 평면도",                 0x1},
  {"JUPLAN",             "\t주형보 평면도",               0x2},
  {"TELPLAN",            "\t계측기 평면도",               0x4},
  {"NOTE1",              "\t일반 평면도 NOTE1",           0x8},
  {"NOTE2",              "\t일반 평면도 NOTE2",           0x10},
  {"TABLE",              "\t일반 평면도 강재집계표",      0x20},
  {"TABLETEL",           "\t계측기 평면도 테이블",        0x40},
  {"PROFILE",            "\t종단면도",                    0x80},
  {"KEYPLAN",            "\t종단면도 Key Plan",           0x100},
  {"GROUTING",           "\t지반그라우팅",                0x200},
  {"PILETABLE",          "\t파일 천공표",                 0x400},
  {"ANCHORTABLE",        "\t앵커 천공표",                 0x800},
  {"JUTABLE",            "\t주형 평면도 재료표",          0x1000},
  {"DRAWPROPILE",        "\t파일천공표에 종단면도 표시",  0x8000},
  {"MIDPILETABLE",       "\t중간파일 천공표",             0x10000},
  {"EXTRACTION PLAN",    "\t부분평면도",                  0x20000},
  {"EXTRACTION PROFILE", "\t부분종단면도",                0x40000},
  {"CONORDER",           "\t시공순서도",                  0x80000},
};

// COutDrawingOptionData::m_dwDetail; the first sixteen are also the items of the root's
// m_dwDetailTotal (kDetailTotalItemCount).
inline constexpr COptionItem kDetailItems[] = {
  {"STRUT",       "\t버팀보",           0x1},
  {"HWATA",       "\t화타쐐기",         0x2},
  {"BRACKET",     "\t까치발",           0x4},
  {"MIDPILE",     "\t중간파일방수처리", 0x8},
  {"RAKER",       "\t레이커",           0x10},
  {"TIE",         "\t타이케이블",       0x20},
  {"ANCHOR",      "\t앵커",             0x40},
  {"ROCKBOLT",    "\t록볼트",           0x80},
  {"SOILNAIL",    "\t소일네일",         0x100},
  {"SOILWALL",    "\t흙막이벽",         0x400},
  {"WELDJOINT",   "\t용접이음",         0x1000},
  {"BOLTJOINT",   "\t볼트이음",         0x2000},
  {"BOGEOLI",     "\t보걸이",           0x4000},
  {"JUBRACING",   "\t주형브레이싱",     0x10000},
  {"BEARINGBEAM", "\t주형받침보",       0x20000},
  {"UBOLT",       "\tU-볼트",           0x80000},
  {"LINING",      "\t복공판",           0x100000},
  {"CIP",         "\tCIP",              0x200000},
};
inline constexpr std::size_t kDetailTotalItemCount = 16;

// COutDrawingOptionData::m_dwSection. "TOGONG_PLAN" is mirrored in m_bTogongKeyPlan.
inline constexpr COptionItem kSectionItems[] = {
  {"DAN",         "\t단면도",               0x1},
  {"SANGSEA",     "\t단면도 상세 ANCHOR",   0x2},
  {"SANGSER",     "\t단면도 상세 RAKER",    0x4},
  {"SANGSES",     "\t단면도 상세 STRUT",    0x8},
  {"KEYPLAN",     "\t단면도 Key Plan",      0x10},
  {"TABLE",       "\t어스앵커 작업제원표",  0x20},
  {"TOGONG",      "\t토공 단면도",          0x2000},
  {"TOGONG_PLAN", "\t토공 Key Plan",        0x4000},
};

// COutDrawingOptionData::m_dwSteel.
inline constexpr COptionItem kSteelItems[] = {
  {"INDICATOR", "\t제원목록(기초DB)표", 0x1},
  {"BUJE",      "\t부재별 집계표",      0x2},
  {"JEWON",     "\t규격별 집계표",      0x4},
  {"LENGTH",    "\t길이 그룹별 집계표", 0x8},
};

// COutDrawingOptionData::m_dwStandard.
inline constexpr COptionItem kStandardItems[] = {
  {"DESIGN",      "\t허용응력 설계법",     0x1},
  {"PLAN",        "\t평면도",              0x2},
  {"DANMYUN",     "\t단면도",              0x4},
  {"DXFIN",       "\t외부Dxf 출력",        0x8},
  {"NOTES",       "\tNOTES",               0x10},
  {"STEELBM",     "\t재료표",              0x20},
  {"ANCHORDIG",   "\t앵커 천공표",         0x40},
  {"PILEDIG",     "\t파일 천공표",         0x80},
  {"ANCHORTOTAL", "\tAnchor 소요장 집계",  0x100},
  {"ANCHORBM",    "\tAnchor 재료표",       0x200},
  {"MIDPILEDIG",  "\t중간파일 천공표",     0x400},
};

// CKsarOutDrawingOptionStd::m_dwCommon (group "도면 출력" of the drawing-general page).
inline constexpr COptionItem kCommonItems[] = {
  {"SHADETABLE", "\t테이블 테두리 입체 표현", 0x1},
  {"TITLEBOX",   "\t중제목 박스 입체 표현",   0x2},
  {"NOMivar",    "\tMivar Block 사용 안함",   0x4},
};
// clang-format on

// Rebuilds a flag word from 0 with the bits of the items for which isTicked(key) holds.
template <class IsTicked> DWORD BuildOptionFlags(std::span<const COptionItem> items, IsTicked&& isTicked)
{
  DWORD dw = 0;
  for (const COptionItem& item : items)
    if (isTicked(item.m_szKey))
      dw |= item.m_dwBit;
  return dw;
}
