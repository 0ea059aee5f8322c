// The input menus' contents.
#include "Input/MenuTables.h"

namespace
{

// Holds the input menus as static tables and derives from them the flat name lists that turn a
// menu id into a title. MakeNames walks the menus and their pages in order and pushes one name and
// one id per page, so the two vectors stay parallel; FindName depends on that when it uses the
// index of an id to pick the name. Page 12020, for example, becomes "복공설정 - 복공구간 설정". The name
// getters call the menu getters, so a menu table exists before its names are built.
CInputPageNames MakeNames(const std::vector<CInputMenu>& menus)
{
  CInputPageNames names;
  for (const CInputMenu& menu : menus)
    for (const CInputMenuPage& page : menu.pages)
    {
      names.names.push_back(CString(menu.pszRoot) + " - " + page.pszCaption);
      names.ids.push_back(page.nMenuId);
    }
  return names;
}

} // namespace

BOOL CInputPageNames::FindName(UINT nMenuId, CString& strName) const
{
  // The ids have gaps, so the place of a page is searched for, not computed: 12010 sits at index
  // 8, and 12009 is in neither tree and gives FALSE.
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == nMenuId)
    {
      strName = names[i];
      return TRUE;
    }
  return FALSE;
}

const std::vector<CInputMenu>& GetInputTreeMenus()
{
  // clang-format off
  static const std::vector<CInputMenu> menus = {
    {2000, "가시설 기본설정", {{12001, "기초자료 설정"}, {12002, "재료 D/B 입력"}, {12003, "선형정보 입력"}, {12004, "현황 입력"},
                               {12005, "원지반면 입력"}, {12006, "굴착지반면 입력"}, {12007, "가시설 구성"}, {12008, "평면 입력"}}},
    {2001, "가시설 구성", {{12010, "지반정보 입력"}, {12011, "흙막이벽 설정"}, {12012, "측면파일 설정"}, {12013, "지보단수 설정"},
                           {12014, "띠장 설정"}, {12015, "지보재 배치"}, {12016, "버팀보 보강재 배치"}, {12017, "중간파일 배치"}}},
    {2002, "복공설정", {{12020, "복공구간 설정"}, {12021, "주형받침보"}, {12022, "주형보"}, {12023, "주형 브레이싱"},
                        {12024, "사용자 정의 복공"}, {12025, "중간파일 설정"}, {12026, "중간파일 보강재 배치"}}},
    {2003, "가시설 부대공", {{12040, "그라우팅"}, {12041, "계측"}, {12042, "토공설정"}, {12043, "지장물 입력"}, {12044, "강재집계"}}},
    {2004, "해석단면 설정", {{12050, "단면도설정"}, {12051, "복공설계"}, {12052, "굴착단계해석"}, {12053, "시공단계해석"}}},
  };
  // clang-format on
  return menus;
}

// Captions repeat between these menus, such as "중간파일" at 12077 and 12085; the root text in front
// keeps the page names distinct.
const std::vector<CInputMenu>& GetDetailTreeMenus()
{
  // clang-format off
  static const std::vector<CInputMenu> menus = {
    {2005, "지보공 세부설정", {{12060, "지보재 기초설정"}, {12061, "버팀보"}, {12062, "화타쐐기"}, {12063, "래이커"},
                               {12064, "PS_Ⅱ 띠장"}, {12065, "타이케이블"}, {12066, "어스앵커"}, {12067, "록볼트"},
                               {12068, "소일네일"}, {12069, "흙막이벽"}, {12070, "그라우팅"}, {12071, "이음"},
                               {12072, "보걸이"}, {12073, "U-볼트"}, {12074, "버팀보 수평보강재"}, {12075, "버팀보 수직보강재"},
                               {12076, "버팀보 브레이싱"}, {12077, "중간파일"}, {12078, "측면파일 브레이싱"}}},
    {2006, "복공 세부설정", {{12080, "복공판"}, {12081, "주형보"}, {12082, "브레이싱"}, {12083, "주형받침보"},
                             {12084, "피스브라켓"}, {12085, "중간파일"}, {12086, "중간파일 보강재"}, {12087, "중간파일 브레이싱"}}},
  };
  // clang-format on
  return menus;
}

const CInputPageNames& GetInputTreePageNames()
{
  static const CInputPageNames names = MakeNames(GetInputTreeMenus());
  return names;
}

// The two lists share no ids, so a lookup must use the list of the right tree: 12060 is found here
// but not among the input tree's names.
const CInputPageNames& GetDetailTreePageNames()
{
  static const CInputPageNames names = MakeNames(GetDetailTreeMenus());
  return names;
}
