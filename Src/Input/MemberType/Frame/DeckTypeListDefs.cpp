// The type-list rows of the middle-pile and deck pages: their catalogue operations and texts.
#include "MemberType/Frame/TypeListDefs.h"
#include "MemberType/Frame/TypeListRows.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"

namespace
{
using type_list_rows::Kinds;
using type_list_rows::NameAt;

// The two middle-pile pages share their texts.
constexpr CTypeListTexts kMidPileTexts = {
    "중간파일 형식명", "중간파일을 추가하시겠습니까?", "선택한 중간파일을 복사하시겠습니까?",
    "선택한 중간파일을 삭제하시겠습니까?", "최소한 1개이상의 중간파일이 있어야 합니다 !",
    "중간파일 형식 중 같은 이름이 있습니다."};

// clang-format off
const CTypeListDef kTMidPile = {
    ECatalogueList::TMidPile, 2,
    [](const CKsarDBDefault& db) { return db.GetTMidPileSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetTMidPile(n), n, db.GetTMidPileSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelTMidPile; },
    [](CKsarDBDefault& db) { db.MakeTempTMidPileDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempTMidPile(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempTMidPileAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempTMidPile(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveTMidPile(n); },
    nullptr, 0, "중간파일 배치", nullptr, Kinds(kEttKindStrutMidPile), TRUE, "CSmartBeamTMidPile", TRUE,
    kMidPileTexts};

const CTypeListDef kLMidPile = {
    ECatalogueList::LMidPile, 2,
    [](const CKsarDBDefault& db) { return db.GetLMidPileSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetLMidPile(n), n, db.GetLMidPileSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelLMidPile; },
    [](CKsarDBDefault& db) { db.MakeTempLMidPileDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempLMidPile(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempLMidPileAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempLMidPile(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveLMidPile(n); },
    nullptr, 0, "중간파일 설정", nullptr, Kinds(kEttKindDeckMidPile), FALSE, "CSmartBeamLMidPile", TRUE,
    kMidPileTexts};

const CTypeListDef kMidPileStiffener = {
    ECatalogueList::MidPileStiffner, 2,
    [](const CKsarDBDefault& db) { return db.GetMidPileStiffnerSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetMidPileStiffner(n), n, db.GetMidPileStiffnerSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelMidPileStiffner; },
    [](CKsarDBDefault& db) { db.MakeTempMidPileStiffner(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempLMidPileStiffner(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempMidPileStiffnerAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempMidPileStiffner(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveMidPileStiffner(n); },
    nullptr, 0, "중간파일 보강재 배치", "중간파일 보강재", Kinds(kEttKindMidPileStiffener), TRUE,
    "CSmartBeamMidPileStiffner", FALSE,
    {"중간파일 보강재 형식명", "중간파일보강재를 추가하시겠습니까?", "선택한 중간파일보강재를 복사하시겠습니까?",
     "선택한 중간파일보강재를 삭제하시겠습니까?", "최소한 1개이상의 중간파일보강재가 있어야 합니다 !",
     "중간파일 형식 중 같은 이름이 있습니다."}};

// A deck plate type is edited completely by its page: no store step.
const CTypeListDef kBokgong = {
    ECatalogueList::Bokgong, 1,
    [](const CKsarDBDefault& db) { return db.GetBokgongSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetBokgong(n), n, db.GetBokgongSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelBokgong; },
    [](CKsarDBDefault& db) { db.MakeTempBokgongDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempBokgong(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempBokgongAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempBokgong(n); },
    nullptr,
    "복공판%d", 0, "복공구간 설정", "복공판", Kinds(kEttKindDeckPlate), TRUE, nullptr, FALSE,
    {"복공판 형식명", "복공판을 추가하시겠습니까?", "선택한 복공판을 복사하시겠습니까?",
     "선택한 복공판을 삭제하시겠습니까?", "최소한 1개이상의 복공판이 있어야 합니다 !",
     "복공판 형식 중 같은 이름이 있습니다."}};

const CTypeListDef kJuhyeung = {
    ECatalogueList::Juhyeung, 1,
    [](const CKsarDBDefault& db) { return db.GetJuhyeungSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetJuhyeung(n), n, db.GetJuhyeungSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelJuhyeung; },
    [](CKsarDBDefault& db) { db.MakeTempJuhyeungDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempJuhyeung(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempJuhyeungAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempJuhyeung(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveJuhyeng(n); },
    "I700-%d", 12022, "주형보", nullptr, Kinds(kEttKindMainGirder), FALSE, "CSmartBeamMainGirder", FALSE,
    {"주형 형식명", "주형을 추가하시겠습니까?", "선택한 주형을 복사하시겠습니까?",
     "선택한 주형을 삭제하시겠습니까?", "최소한 1개이상의 주형보가 있어야 합니다 !",
     "주형 중 같은 이름이 있습니다."}};

const CTypeListDef kBokBracing = {
    ECatalogueList::BokBracing, 1,
    [](const CKsarDBDefault& db) { return db.GetBokBracingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetBokBracing(n), n, db.GetBokBracingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelBokBracing; },
    [](CKsarDBDefault& db) { db.MakeTempBokBracingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempBokBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempBokBracingAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempBokBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveBokBracing(n); },
    "브레이싱%d", 12023, "주형 브레이싱", nullptr, Kinds(kEttKindGirderBracing), TRUE, nullptr, FALSE,
    {"브레이싱 형식명", "브레이싱을 추가하시겠습니까?", "선택한 브레이싱을 복사하시겠습니까?",
     "선택한 브레이싱을 삭제하시겠습니까?", "최소한 1개이상의 브레이싱은 있어야 합니다 !",
     "브레이싱 형식 중 같은 이름이 있습니다."}};

const CTypeListDef kBearing = {
    ECatalogueList::Bearing, 1,
    [](const CKsarDBDefault& db) { return db.GetBearingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetBearing(n), n, db.GetBearingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelBearing; },
    [](CKsarDBDefault& db) { db.MakeTempBearingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempBearing(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempBearingAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempBearing(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveBearing(n); },
    "받침보%d", 12021, "주형받침보", nullptr, Kinds(kEttKindBearingBeam), FALSE, "CSmartBeamBearing", FALSE,
    {"주형받침보 형식명", "주형받침보를 추가하시겠습니까?", "선택한 주형받침보를 복사하시겠습니까?",
     "선택한 주형받침보를 삭제하시겠습니까?", "최소한 1개이상의 주형받침보가 있어야 합니다 !",
     "주형받침보 형식 중 같은 이름이 있습니다."}};

// The piece-bracket page writes its own four fixed input-tree items.
const CTypeListDef kPieceBracket = {
    ECatalogueList::PieceBracket, 1,
    [](const CKsarDBDefault& db) { return db.GetPieceBracketSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetPieceBracket(n), n, db.GetPieceBracketSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelPieceBracket; },
    [](CKsarDBDefault& db) { db.MakeTempPieceBracketDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempPieceBracket(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempPieceBracketAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempPieceBracket(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSavePieceBracket(n); },
    "브라켓%d", 0, nullptr, nullptr,
    Kinds(kEttKindPieceBracket1, kEttKindPieceBracket2, kEttKindPieceBracket3), TRUE, nullptr, FALSE,
    {"피스브라켓 형식명", "피스브라켓를 추가하시겠습니까?", "선택한 피스브라켓를 복사하시겠습니까?",
     "선택한 피스브라켓를 삭제하시겠습니까?", "최소한 1개이상의 피스브라켓이 있어야 합니다 !",
     "피스브라켓 형식 중 같은 이름이 있습니다."}};
// clang-format on
} // namespace

const CTypeListDef& TMidPileTypeList()
{
  return kTMidPile;
}
const CTypeListDef& LMidPileTypeList()
{
  return kLMidPile;
}
const CTypeListDef& MidPileStiffenerTypeList()
{
  return kMidPileStiffener;
}
const CTypeListDef& BokgongTypeList()
{
  return kBokgong;
}
const CTypeListDef& JuhyeungTypeList()
{
  return kJuhyeung;
}
const CTypeListDef& BokBracingTypeList()
{
  return kBokBracing;
}
const CTypeListDef& BearingTypeList()
{
  return kBearing;
}
const CTypeListDef& PieceBracketTypeList()
{
  return kPieceBracket;
}
