// The registration table of the input pages. A page that is not built yet has no factory and is
// a pending page with its final IDD, menu id, menu text and caption, so navigation, the used flags
// and the project file do not change when it lands.
#include "InputPageTable.h"

#include "InputPendingPage.h"

#include "AnalysisSection/InputFemSection01.h"
#include "ConstructionStage/InputFemConstruction.h"
#include "DeckDesign/InputFemBokgong.h"
#include "ExcavationStage/InputFemExcavation.h"
#include "MemberType/Anchor/InputDefAnchor.h"
#include "MemberType/Anchor/InputDefRockBolt.h"
#include "MemberType/Anchor/InputDefTieCable.h"
#include "MemberType/Basic/InputDefBasic.h"
#include "MemberType/Connection/InputDefJoint.h"
#include "MemberType/Connection/InputDefUBolt.h"
#include "MemberType/Raker/InputDefRaker.h"
#include "MemberType/Grouting/InputDefGrouting.h"
#include "MemberType/Deck/InputDefBearing.h"
#include "MemberType/Deck/InputDefBokBracing.h"
#include "MemberType/Deck/InputDefBokgong.h"
#include "MemberType/Deck/InputDefJuhyeung.h"
#include "MemberType/Deck/InputDefPieceBracket.h"
#include "MemberType/Pile/InputDefLMidPileStiffener.h"
#include "MemberType/Pile/InputDefMidPile.h"
#include "MemberType/Strut/InputDefHwata.h"
#include "MemberType/Strut/InputDefStrut.h"
#include "MemberType/Strut/InputDefStrutBracing.h"
#include "MemberType/Strut/InputDefStrutStiff.h"
#include "MemberType/Wale/InputDefPS2Wale.h"
#include "MemberType/Wall/InputDefBogeoli.h"
#include "MemberType/Wall/InputDefPileBracing.h"
#include "MemberType/Wall/InputDefRetainingWall.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "ProjectSetup/InputBaseGround.h"
#include "ProjectSetup/InputBasePlan.h"
#include "ProjectSetup/InputBaseLineInfo.h"
#include "ProjectSetup/InputBaseMaterialDB.h"
#include "ProjectSetup/InputBaseProject.h"
#include "ProjectSetup/InputBaseStatus.h"
#include "StructureLayout/Deck/InputLiningBearingBeam.h"
#include "StructureLayout/Deck/InputLiningDeckMembers.h"
#include "StructureLayout/Deck/InputLiningGrouting.h"
#include "StructureLayout/Deck/InputLiningInstrument.h"
#include "StructureLayout/Deck/InputLiningMainGirder.h"
#include "StructureLayout/Deck/InputLiningSteelTally.h"
#include "StructureLayout/Deck/InputLiningUtility.h"
#include "StructureLayout/Deck/InputLiningUtilityWizard.h"
#include "StructureLayout/Deck/InputLiningZone.h"
#include "StructureLayout/InputLayoutBracing.h"
#include "StructureLayout/InputLayoutSidePile.h"
#include "StructureLayout/InputLayoutRetainingWall.h"
#include "StructureLayout/GroundInfo/InputLayoutGroundInfo.h"
#include "StructureLayout/InputLayoutMidPile.h"
#include "StructureLayout/InputLayoutSppStep.h"
#include "StructureLayout/InputLayoutStiffener.h"
#include "StructureLayout/InputLayoutSupport.h"
#include "StructureLayout/InputLayoutWale.h"

#include <array>

namespace
{
// One instance per page class, each a plain function with the signature of pfnMake, so a row can
// hold its address. Nothing is built until the pointer is called: the row of 12060 stores
// &Make<CInputDefBasic>, and the page comes into being when MakeInputPage calls it. T needs a
// constructor that takes no arguments and a complete definition that shows its base class, which
// is why each page's header has to be included above.
template <class T> std::unique_ptr<CKsarInputBaseDlg> Make()
{
  return std::make_unique<T>();
}

// clang-format off
const std::array<CInputPageRow, 59> kRows = {{
    {12060, 13006, "지보재 기초설정", "지보재 기초설정", TRUE, &Make<CInputDefBasic>},
    {12061, 13007, "버팀보", "버팀보", TRUE, &Make<CInputDefStrut>},
    {12062, 14824, "화타쐐기", "화타쐐기", TRUE, &Make<CInputDefHwata>},
    {12063, 13009, "래이커", "", TRUE, &Make<CInputDefRaker>},
    {12064, 14838, "PS_Ⅱ 띠장", "PS-Ⅱ 띠장", TRUE, &Make<CInputDefPS2Wale>},
    {12065, 13010, "타이케이블", "타이케이블", TRUE, &Make<CInputDefTieCable>},
    {12066, 13011, "어스앵커", "", TRUE, &Make<CInputDefAnchor>},
    {12067, 13012, "록볼트", "", TRUE, &Make<CInputDefRockBolt>},
    {12068, 14830, "소일네일", "소일네일", TRUE, &Make<CInputDefSoilNail>},
    {12069, 13015, "흙막이벽", "", TRUE, &Make<CInputDefRetainingWall>},
    {12070, 13017, "그라우팅", "그라우팅", TRUE, &Make<CInputDefGrouting>},
    {12071, 13016, "이음", "", TRUE, &Make<CInputDefJoint>},
    {12072, 14833, "보걸이", "보걸이", TRUE, &Make<CInputDefBogeoli>},
    {12073, 14836, "U-볼트", "U-볼트", TRUE, &Make<CInputDefUBolt>},
    {12074, 17003, "버팀보 수평보강재", "버팀보 수평보강재", TRUE, &Make<CInputDefStrutStiffHor>},
    {12075, 17002, "버팀보 수직보강재", "버팀보 수직보강재", TRUE, &Make<CInputDefStrutStiffVer>},
    {12076, 17001, "버팀보 브레이싱", "버팀보 브레이싱", TRUE, &Make<CInputDefStrutBracing>},
    {12077, 17000, "중간파일", "중간파일", TRUE, &Make<CInputDefMidPile>},
    {12078, 17009, "측면파일 브레이싱", "측면파일 브레이싱", TRUE, &Make<CInputDefSidePileBracing>},
    {12080, 13013, "복공판", "복공판", TRUE, &Make<CInputDefBokgong>},
    {12081, 14829, "주형보", "", TRUE, &Make<CInputDefJuhyeung>},
    {12082, 14835, "브레이싱", "브레이싱", TRUE, &Make<CInputDefBokBracing>},
    {12083, 14832, "주형받침보", "", TRUE, &Make<CInputDefBearing>},
    {12084, 13014, "피스브라켓", "피스브라켓", TRUE, &Make<CInputDefPieceBracket>},
    {12085, 14817, "중간파일", "중간파일", TRUE, &Make<CInputDefLMidPile>},
    {12086, 14818, "중간파일 보강재", "중간파일 보강재", TRUE, &Make<CInputDefLMidPileStiffener>},
    {12087, 17007, "중간파일 브레이싱", "중간파일 브레이싱", TRUE, &Make<CInputDefMidPileBracing>},
    {12001, 13001, "기초자료 설정", "기초자료 설정", FALSE, &Make<CInputBaseProject>},
    {12002, 13002, "재료 D/B 입력", "재료 DB입력", FALSE, &Make<CInputBaseMaterialDB>},
    {12003, 13003, "선형정보 입력", "선형정보 입력", FALSE, &Make<CInputBaseLineInfo>},
    {12004, 14827, "현황 입력", "현황 입력", FALSE, &Make<CInputBaseStatus>},
    {12005, 14802, "원지반면 입력", "원 지반면 입력", FALSE, &Make<CInputBaseGround>},
    {12006, 14849, "굴착지반면 입력", "굴착 지반면 입력", FALSE, &Make<CInputBaseDesigned>},
    {12007, 13004, "가시설 구성", "가시설 구성", FALSE, &Make<CInputBaseComposition>},
    {12008, 13005, "평면 입력", "평면입력", FALSE, &Make<CInputBasePlan>},
    {12010, 13018, "지반정보 입력", "지반정보 입력", FALSE, &Make<CInputLayoutGroundInfo>},
    {12011, 13019, "흙막이벽 설정", "흙막이벽 설정", FALSE, &Make<CInputLayoutRetainingWall>},
    {12012, 14844, "측면파일 설정", "측면파일 설정", FALSE, &Make<CInputLayoutSidePile>},
    {12013, 13020, "지보단수 설정", "지보단수 설정", FALSE, &Make<CInputLayoutSppStep>},
    {12014, 14846, "띠장 설정", "띠장 설정", FALSE, &Make<CInputLayoutWale>},
    {12015, 14803, "지보재 배치", "지보재", FALSE, &Make<CInputLayoutSupport>},
    {12016, 13023, "버팀보 보강재 배치", "보강재 배치", FALSE, &Make<CInputLayoutStiffener>},
    {12017, 13180, "중간파일 배치", "중간파일 배치(비복공)", FALSE, &Make<CInputLayoutMidPile>},
    {12020, 14804, "복공구간 설정", "복공구간 설정", FALSE, &Make<CInputLiningZone>},
    {12021, 14806, "주형받침보", "주형 받침보 설정", FALSE, &Make<CInputLiningBearingBeam>},
    {12022, 14805, "주형보", "주형보 설정", FALSE, &Make<CInputLiningMainGirder>},
    {12023, 14808, "주형 브레이싱", "ㅈ", FALSE, &Make<CInputLiningGirderBracing>},
    {12024, 14855, "사용자 정의 복공", "사용자 정의 복공", FALSE, &Make<CInputLiningUser>},
    {12025, 14809, "중간파일 설정", "중간파일 설정", FALSE, &Make<CInputLiningMidPile>},
    {12026, 14854, "중간파일 보강재 배치", "중간파일 보강재 배치", FALSE, &Make<CInputLiningMidPileStiffener>},
    {12040, 14810, "그라우팅", "그라우팅", FALSE, &Make<CInputLiningGrouting>},
    {12041, 14850, "계측", "계측", FALSE, &Make<CInputLiningInstrument>},
    {12042, 14851, "토공설정", "토공 및 지장물 설정", FALSE, &Make<CInputLiningUtility>},
    {12043, 14852, "지장물 입력", "지장물 입력 위저드", FALSE, &Make<CInputLiningUtilityWizard>},
    {12044, 14819, "강재집계", "강재 집계", FALSE, &Make<CInputLiningSteelTally>},
    {12050, 13029, "단면도설정", "`", FALSE, &Make<CInputFemSection01>},
    {12051, 13030, "복공설계", "", FALSE, &Make<CInputFemBokgong>},
    {12052, 13031, "굴착단계해석", "", FALSE, &Make<CInputFemExcavation>},
    {12053, 14816, "시공단계해석", "", FALSE, &Make<CInputFemConstruction>},
}};

// Menu id 0 and a place outside kRows keep this page out of every walk over the table, and a
// search there by menu id does not meet it. It does have a factory, so MakeInputPage builds the
// real page from it just as from a registered row.
const CInputPageRow kLayoutBracing = {0, 13026, "브레이싱 배치", "브레이싱 배치", FALSE, &Make<CInputLayoutBracing>};
// Only five values are given, so pfnMake keeps its default of null and MakeInputPage makes a
// pending page with IDD 14840. The menu text is the same as in the rows of 12081 and 12022, so a
// text alone does not tell which row is meant.
const CInputPageRow kDefJuhyeungOld = {0, 14840, "주형보", "주형보", FALSE};
// clang-format on
} // namespace

// The span looks straight into the constant array, so it and the texts stay valid as long as the
// program runs. The order is that of navigation and not of the ids: 12060 to 12087 stand before
// 12001, so a binary search by menu id would fail. Menu ids are unique here, but texts such as
// "중간파일" occur more than once. When a row is added, the array size must grow with it, or the table
// does not compile; a size larger than the list would compile and leave blank rows with id 0 at
// the end.
std::span<const CInputPageRow> GetInputPageTable()
{
  return kRows;
}

// The reference is to a constant with static lifetime, so a caller may keep it or its address.
const CInputPageRow& GetLayoutBracingRow()
{
  return kLayoutBracing;
}

// Callers can treat this row like any other; the null factory is dealt with in MakeInputPage, so
// they should not call pfnMake themselves.
const CInputPageRow& GetDefJuhyeungOldRow()
{
  return kDefJuhyeungOld;
}

std::unique_ptr<CKsarInputBaseDlg> MakeInputPage(const CInputPageRow& row)
{
  // A built page is made without arguments, so nothing of the row reaches it: its IDD comes from
  // its own class. Changing nIDD or pszCaption in a row with a factory therefore does not change
  // the page made here, and both places have to be kept in step. The caller owns the page in
  // either case.
  if (row.pfnMake)
    return row.pfnMake();
  // The pending page has no template of its own, so it takes the IDD and both texts from the row
  // and registers a template from them while it is constructed.
  return std::make_unique<CInputPendingPage>(row.nIDD, row.pszMenuText, row.pszCaption);
}
