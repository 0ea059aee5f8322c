// The work-item texts and subtotal rules of the codes, the small-class texts and the work groups of
// the grouting kinds.
#include "Site/KsarOutBMObj.h"

#include <algorithm>
#include <iterator>

namespace
{

// clang-format off
// Index = code 0-110; empty texts have no work item.
const char* const kBigClass[] = {
  /*   0 */ "토류판 설치, 철거", "토류벽 콘크리트", "", "숏크리트", "", "", "", "SHEET PILE 박기",
  /*   8 */ "CORNER SHEET PILE 제작", "SHEET PILE 이음", "GUIDE PILE 설치", "GUIDE BEAM 이동설치",
  /*  12 */ "측면파일 천공", "천공후항타", "케이싱 설치,철거", "천공홀 되메우기", "두부 정리", "H-Pile 뽑기",
  /*  18 */ "H-Pile 이음", "띠장 설치 및 해제", "띠장 이음 및 이음철거", "띠장 코너 이음 및 이음 해제",
  /*  22 */ "브라켓 설치 및 철거", "Raker", "Raker 연결이음 강재", "Raker 연결이음 볼트", "Raker 기초띠장",
  /*  27 */ "Raker 기초Pile", "Raker 기초Con'c", "Raker 기초거푸집", "JACK 설치, 철거(스크류잭)", "소일네일",
  /*  32 */ "버팀보 제작, 해체", "버팀보 설치, 철거", "버팀보 연결", "버팀보 제작 강종", "버팀보 제작 강판",
  /*  37 */ "버팀보 연결 볼트", "사보강재 제작", "사보강재 설치, 철거", "사보강재 연결, 해체",
  /*  41 */ "화타쇄기 설치, 철거", "JACK 설치, 철거(스크류잭)", "JACK 설치, 철거(선행하중잭)", "수평보강재",
  /*  45 */ "수직보강재", "중간파일 천공", "중간파일 천공후항타", "중간파일 케이싱튜브 설치,철거",
  /*  49 */ "중간파일 천공홀되메우기", "중간파일 두부 정리", "중간파일 뽑기", "중간파일 이음", "수평 브레이싱",
  /*  54 */ "수직 브레이싱", "복공판 설치, 철거", "주형보 설치, 철거", "외측 주형보 받침", "중앙 주형보 받침",
  /*  59 */ "주형 받침보 연결", "복공단부 주형보브레이싱", "피스브라켓 설치,철거", "주형보 받침용 앵글",
  /*  63 */ "복공부 주형보브레이싱", "주형보 토류용 앵글 설치", "인발강재", "매몰강재", "CIP천공",
  /*  68 */ "철근 가공조립", "레미콘타설", "기계기구 설치", "플랜트설치", "철근망건입", "케이싱튜브", "면따기",
  /*  75 */ "SLIME 처리", "CAPBEAM", "그라우팅 설치", "S.G.R 공법", "L.W 공법", "J.S.P", "GUIDE BEAM 이동설치",
  /*  82 */ "천공 및 주입", "이토 및 사토처리", "Pile 건입비", "띠장설치부 콘크리트따내기", "파일드라이브",
  /*  87 */ "믹서플랜트 설치", "주입", "Seal제 주입", "맨젯튜브 설치", "플랜트 설치", "기계기구 설치",
  /*  93 */ "", "", "", "", "", "", "",
  /* 100 */ "어스앵커천공", "어스앵커설치, 철거", "록볼트설치, 철거", "TieCable 설치및 철거", "TieCable 지압판",
  /* 105 */ "토공사", "계측기설치", "계측기손료", "보고서작성비", "관리비", "분석비",
};
// The position in the table is the code, so one text too many or too few would shift the codes
// after it. This catches a wrong count, but not two texts swapped; a code without a work item
// needs its empty string kept as a placeholder.
static_assert(std::size(kBigClass) == 111);

// Codes for which GetLevelTotal gives 2. The search is linear, so the order does not matter; 105
// is answered before the table is consulted.
const LONG kLevelTotal2[] = {12, 19, 33, 44, 46, 56, 57, 58, 65, 66, 67, 68, 76, 77, 101, 106, 107, 108};
// clang-format on

} // namespace

// A code outside the table gives the same empty string as a code without a work item, such as 2 or
// 93, so callers cannot tell the two apart. Code 23 gives "Raker".
CString CKsarOutBMObj::GetStringBigClass(LONG nCode)
{
  if (nCode < 0 || nCode >= static_cast<LONG>(std::size(kBigClass)))
    return CString();
  return kBigClass[nCode];
}

CString CKsarOutBMObj::GetStringSmallClass(LONG nIndex)
{
  if (nIndex == 4)
    return "주철근가공조립";
  if (nIndex == 5)
    return "띠철근가공조립";
  return CString();
}

// For example 105 gives 4, 65 gives 2 and 23, which is not in the table, gives 0.
LONG CKsarOutBMObj::GetLevelTotal(LONG nCode)
{
  if (nCode == 105)
    return 4;
  return std::find(std::begin(kLevelTotal2), std::end(kLevelTotal2), nCode) != std::end(kLevelTotal2) ? 2 : 0;
}

// The numbering is not monotonic: kind 4 goes to group 6, ahead of kind 1 in group 7, and no kind
// leads to group 8. The result is used as an array index, so -1 must be tested first.
int CKsarOutBMObj::GetGroupOfGroutingKind(LONG nKind)
{
  switch (nKind)
  {
  case 0:
    return 5;
  case 4:
    return 6;
  case 1:
    return 7;
  case 2:
    return 9;
  case 3:
    return 10;
  default:
    // Kinds 5 to 12 follow on without gaps as groups 11 to 18.
    return nKind >= 5 && nKind <= 12 ? static_cast<int>(nKind) + 6 : -1;
  }
}

// The pointer leads into this object's own array, so the caller must not delete it; an unknown
// kind gives null.
CBMDataTempList* CKsarOutBMObj::GetPtrBMDataStd(LONG nKind)
{
  const int g = GetGroupOfGroutingKind(nKind);
  return g < 0 ? nullptr : &m_arrBMData[g];
}

CBMStringList* CKsarOutBMObj::GetPtrBMString(LONG nKind)
{
  const int g = GetGroupOfGroutingKind(nKind);
  return g < 0 ? nullptr : &m_arrBMString[g];
}

CBMSumStringList* CKsarOutBMObj::GetPtrBMSumString(LONG nKind)
{
  const int g = GetGroupOfGroutingKind(nKind);
  // The sum strings sit one slot further on than the records and strings of the same group: kind 0
  // has its records in 5 and its sum strings in 6, kind 12 in 18 and 19.
  return g < 0 ? nullptr : &m_arrBMSumString[g + 1];
}
