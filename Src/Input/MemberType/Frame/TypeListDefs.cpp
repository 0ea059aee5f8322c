// The type-list rows of the member-type pages: their catalogue operations and texts.
#include "MemberType/Frame/TypeListDefs.h"
#include "MemberType/Frame/TypeListRows.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"

namespace
{
using namespace type_list_rows;


// clang-format off
const CTypeListDef kStrut = {
    ECatalogueList::Strut, 4,
    [](const CKsarDBDefault& db) { return db.GetStrutSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetStrut(n), n, db.GetStrutSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelStrut; },
    [](CKsarDBDefault& db) { db.MakeTempStrutDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempStrut(n, 0); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempStrutAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempStrut(n, 0, 0); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveStrut(n); },
    "버팀보%d", 12015, "지보재 배치", "버팀보", Kinds(kEttKindStrut), TRUE, "CSmartBeamStrut", TRUE,
    {"버팀보 형식명", "버팀보를 추가하시겠습니까?", "선택한 버팀보를 복사하시겠습니까?",
     "선택한 버팀보를 삭제하시겠습니까?", "최소한 1개이상의 버팀보가 있어야 합니다 !",
     "버팀보 형식 중 같은 이름이 있습니다."}};

// Rows are filled by position, so a value left out or swapped shifts the meaning of those after
// it. The selection lambda returns a reference because the controller writes the index through it.
// New types are named by the pattern: with 2 types present the next starts as "화타쐐기3". The null
// anchor keeps the list out of the input tree, and the zero kind makes GetSmartEtt collect
// nothing.
const CTypeListDef kHwata = {
    ECatalogueList::Hwata, 2,
    [](const CKsarDBDefault& db) { return db.GetHwataSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetHwata(n), n, db.GetHwataSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelHwata; },
    [](CKsarDBDefault& db) { db.MakeTempHwataDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempHwata(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempHwataAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempHwata(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveHwata(n); },
    "화타쐐기%d", 0, nullptr, nullptr, Kinds(VxEttKind{}), TRUE, nullptr, TRUE,
    {"화타쐐기 형식명", "화타쐐기를 추가하시겠습니까?", "선택한 화타쐐기를 복사하시겠습니까?",
     "선택한 화타쐐기를 삭제하시겠습니까?", "최소한 1개이상의 화타쐐기가 있어야 합니다 !",
     "화타쐐기 형식 중 같은 이름이 있습니다."}};

// No name pattern here, so Add keeps the name the catalogue gives the new entry and only makes it
// unique. The refresh number 0 means that Add, Copy and Delete queue no tree refresh. The type
// names still appear in the input tree, in a branch of their own below the anchor.
const CTypeListDef kStrutBracing = {
    ECatalogueList::StrutBracing, 2,
    [](const CKsarDBDefault& db) { return db.GetStrutBracingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetStrutBracing(n), n, db.GetStrutBracingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelStrutBracing; },
    [](CKsarDBDefault& db) { db.MakeTempBracingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempStrutBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempStrutBracingAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempStrutBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveStrutBracing(n); },
    nullptr, 0, "버팀보 보강재 배치", "버팀보 브레이싱", Kinds(kEttKindStrutBracing), TRUE,
    "CSmartBeamStrutBracing", TRUE,
    {"브레이싱 형식명", "브레이싱을 추가하시겠습니까?", "선택한 브레이싱을 복사하시겠습니까?",
     "선택한 브레이싱을 삭제하시겠습니까?", "최소한 1개이상의 브레이싱이 있어야 합니다 !",
     "브레이싱 형식 중 같은 이름이 있습니다."}};

// The stiffener pages' shared refusal of deleting the last type.
constexpr const char* kStiffMinOne = "최소한 1개이상의 보강재가 있어야 합니다 !";

// Uses the same anchor text as the bracing and the vertical stiffeners, so the three lists hang
// side by side under one input-tree item, told apart by their kind text. The anchor has to match
// the text the tree item is registered under, or SetTreeChildItem inserts nothing.
const CTypeListDef kStrutStiffHor = {
    ECatalogueList::StrutStiffHor, 2,
    [](const CKsarDBDefault& db) { return db.GetStrutStiffHorSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetStrutStiffHor(n), n, db.GetStrutStiffHorSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelStrutStiffHor; },
    [](CKsarDBDefault& db) { db.MakeTempStrutStiffHorDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempStrutStiffHor(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempStrutStiffHorAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempStrutStiffHor(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveStrutStiffHor(n); },
    nullptr, 0, "버팀보 보강재 배치", "수평 보강재", Kinds(kEttKindStrutStiffHor), TRUE,
    "CSmartBeamStiffnerHorizontal", TRUE,
    {"버팀보 수평보강재 형식명", "수평보강재를 추가하시겠습니까?", "선택한 수평보강재를 복사하시겠습니까?",
     "선택한 수평보강재를 삭제하시겠습니까?", kStiffMinOne,
     "버팀보 수평보강재 형식 중 같은 이름이 있습니다."}};

// Built like the horizontal row but on its own list, selection index and entity kind. When one of
// the two rows is copied or edited, every lambda must name the same list: a size taken from the
// other list would let the range checks pass for entries that do not exist here.
const CTypeListDef kStrutStiffVer = {
    ECatalogueList::StrutStiffVer, 2,
    [](const CKsarDBDefault& db) { return db.GetStrutStiffVerSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetStrutStiffVer(n), n, db.GetStrutStiffVerSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelStrutStiffVer; },
    [](CKsarDBDefault& db) { db.MakeTempStrutStiffVerDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempStrutStiffVer(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempStrutStiffVerAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempStrutStiffVer(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveStrutStiffVer(n); },
    nullptr, 0, "버팀보 보강재 배치", "수직 보강재", Kinds(kEttKindStrutStiffVer), TRUE,
    "CSmartBeamStiffnerVertical", TRUE,
    {"버팀보 수직보강재 형식명", "수직보강재를 추가하시겠습니까?", "선택한 수직보강재를 복사하시겠습니까?",
     "선택한 수직보강재를 삭제하시겠습니까?", kStiffMinOne,
     "버팀보 수직보강재 형식 중 같은 이름이 있습니다."}};

// The raker pages' shared refusal of deleting the last raker type or base.
constexpr const char* kRakerMinOne = "최소한 1개이상의 레이커가 있어야 합니다 !";

// The earth-retaining anchor kinds.
const CTypeListDef kAnchor = {
    ECatalogueList::Anchor, 2,
    [](const CKsarDBDefault& db) { return db.GetAnchorSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetAnchor(n), n, db.GetAnchorSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelAnchor; },
    [](CKsarDBDefault& db) { db.MakeTempAnchorDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempAnchor(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempAnchorAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempAnchor(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveAnchor(n); },
    nullptr, 12015, "지보재 배치", "어스앵커", Kinds(kEttKindEarthAnchor), TRUE, "CSmartBeamEarthAnchor", TRUE,
    {"앵커 형식명", "앵커형식을 추가하시겠습니까?", "선택한 앵커형식을 복사하시겠습니까?",
     "선택한 앵커형식을 삭제하시겠습니까?", "최소한 1개이상의 앵커가 있어야 합니다 !",
     "앵커 형식 중 같은 이름이 있습니다."}};

// A tie cable's type name is its entry name; m_strName holds its cable designation.
const CTypeListDef kTieRod = {
    ECatalogueList::TieRod, 3,
    [](const CKsarDBDefault& db) { return db.GetTieRodSize(); },
    [](CKsarDBDefault& db, LONG n) -> CString* {
      // The range is tested before the entry is fetched, so an index outside the list gives null
      // and never reaches the dereference. GetName turns that null into an empty string, and Add
      // and Copy skip the naming step on it. The pointer leads into the catalogue's entry, so
      // renaming through it changes the stored type.
      return n >= 0 && n < db.GetTieRodSize() ? &db.GetTieRod(n)->m_sName : nullptr; },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelTieRod; },
    [](CKsarDBDefault& db) { db.MakeTempTieRodDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempTieRod(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempTieRodAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempTieRod(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveTieRod(n); },
    nullptr, 12015, "지보재 배치", "타이케이블", Kinds(kEttKindTieCable), TRUE, "CSmartBeamTieCable", TRUE,
    {"타이케이블 형식명", "타이케이블형식을 추가하시겠습니까?", "선택한 타이케이블형식을 복사하시겠습니까?",
     "선택한 타이케이블형식을 삭제하시겠습니까?", "최소한 1개이상의 타이케이블이 있어야 합니다 !",
     "타이케이블 형식 중 같은 이름이 있습니다."}};

// With a single built-in type, the reset to recommended values is refused as soon as a member uses
// index 1 or higher; only users of index 0 lead to the question. The number has to agree with what
// MakeTempRockBoltDefault creates, because the reset is judged by it before the new list exists.
const CTypeListDef kRockBolt = {
    ECatalogueList::RockBolt, 1,
    [](const CKsarDBDefault& db) { return db.GetRockBoltSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetRockBolt(n), n, db.GetRockBoltSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelRockBolt; },
    [](CKsarDBDefault& db) { db.MakeTempRockBoltDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempRockBolt(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempRockBoltAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempRockBolt(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveRockBolt(n); },
    nullptr, 12015, "지보재 배치", "록볼트", Kinds(kEttKindRockBolt), TRUE, "CSmartBeamRockBolt", TRUE,
    {"록볼트 형식명", "록볼트형식을 추가하시겠습니까?", "선택한 록볼트형식을 복사하시겠습니까?",
     "선택한 록볼트형식을 삭제하시겠습니까?", "최소한 1개이상의 록볼트가 있어야 합니다 !",
     "록볼트 형식 중 같은 이름이 있습니다."}};

// Shares the anchor text and the refresh number with the other support lists such as anchors and
// rock bolts, so its names form one more branch below the same input-tree item. With 2 built-in
// types, a highest used index of 1 still allows the reset and 2 refuses it.
const CTypeListDef kSoilNail = {
    ECatalogueList::SoilNail, 2,
    [](const CKsarDBDefault& db) { return db.GetSoilNailSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetSoilNail(n), n, db.GetSoilNailSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelSoilNail; },
    [](CKsarDBDefault& db) { db.MakeTempSoilNailDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempSoilNail(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempSoilNailAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempSoilNail(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveSoilNail(n); },
    nullptr, 12015, "지보재 배치", "소일네일", Kinds(kEttKindSoilNail), TRUE, "CSmartBeamSoilNail", TRUE,
    {"소일네일 형식명", "소일네일형식을 추가하시겠습니까?", "선택한 소일네일형식을 복사하시겠습니까?",
     "선택한 소일네일형식을 삭제하시겠습니까?", "최소한 1개이상의 소일네일이 있어야 합니다 !",
     "소일네일 형식 중 같은 이름이 있습니다."}};

// The store step takes no index, so the lambda drops the one it is given; StoreCurrent still calls
// it only when a current type exists. The list has its own anchor and shows its names in the input
// tree, but with a zero kind it contributes no entities to GetSmartEtt.
const CTypeListDef kUBolt = {
    ECatalogueList::UBolt, 2,
    [](const CKsarDBDefault& db) { return db.GetUBoltSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetUBolt(n), n, db.GetUBoltSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelUBolt; },
    [](CKsarDBDefault& db) { db.MakeTempUBoltDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempUBolt(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempUBoltAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempUBolt(n); },
    [](CKsarDBDefault& db, LONG) { db.SetDataSaveUBolt(); },
    nullptr, 0, "U-Bolt 배치", "U-Bolt", Kinds(VxEttKind{}), FALSE, nullptr, TRUE,
    {"U-Bolt 형식명", "U-Bolt를 추가하시겠습니까?", "선택한 U-Bolt를 복사하시겠습니까?",
     "선택한 U-Bolt를 삭제하시겠습니까?", "최소한 1개이상의 U-Bolt가 있어야 합니다 !",
     "U-Bolt 형식 중 같은 이름이 있습니다."}};

// Raker types and raker bases are two separate lists, each with its own count and selection. They
// share the text that refuses deleting the last entry, yet the test counts only this list: the
// last raker type stays even if several bases exist.
const CTypeListDef kRaker = {
    ECatalogueList::Raker, 2,
    [](const CKsarDBDefault& db) { return db.GetRakerSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetRaker(n), n, db.GetRakerSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelRaker; },
    [](CKsarDBDefault& db) { db.MakeTempRakerDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempRaker(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempRakerAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempRaker(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveRaker(n); },
    nullptr, 12015, "지보재 배치", "래이커 형식명", Kinds(kEttKindRaker), TRUE, "CSmartBeamRaker", TRUE,
    {"래이커 형식명", "레이커형식을 추가하시겠습니까?", "선택한 레이커형식을 복사하시겠습니까?",
     "선택한 레이커형식을 삭제하시겠습니까?", kRakerMinOne, "레이커 형식 중 같은 이름이 있습니다."}};

// Stands for the bases and not the rakers, so the list value, the selection index and the entity
// kind all differ from the row above. The list value matters most: the reference guard uses it to
// find the users of a type, and a wrong one would check and shift the indexes of another list.
const CTypeListDef kRakerPile = {
    ECatalogueList::RakerPile, 2,
    [](const CKsarDBDefault& db) { return db.GetRakerPileSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetRakerPile(n), n, db.GetRakerPileSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelRakerPile; },
    [](CKsarDBDefault& db) { db.MakeTempRakerPileDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempRakerPile(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempRakerPileAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempRakerPile(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveRakerPile(n); },
    nullptr, 12015, "지보재 배치", "래이커 기초명", Kinds(kEttKindRakerBlock), TRUE, "CSmartBeamRakerBase", TRUE,
    {"레이커 기초명", "레이커기초를 추가하시겠습니까?", "선택한 레이커기초를 복사하시겠습니까?",
     "선택한 레이커기초를 삭제하시겠습니까?", kRakerMinOne, "레이커기초 중 같은 이름이 있습니다."}};

// The joints' refusal of deleting the last type of either list.
constexpr const char* kJointMinOne = "최소한 1개이상의 이음이 있어야 합니다 !";
// Which joint serves a member section follows the joint lists: the links are rebuilt after a change.
void RelinkJoints(CKsarDBDefault& db)
{
  // Works on the whole catalogue and needs no index, which lets both joint rows share it.
  // AfterListChange calls it once the list and its selection are updated and before the page
  // reloads, so the page is filled with the links already rebuilt.
  db.RelinkJoints();
}

// The last entry makes every change of this list rebuild the joint links, a rename and the reset
// included, since they too end in AfterListChange. Rows that leave this entry out get a null
// pointer there and the step is skipped. SetWeldingSave takes no index, so storing does not depend
// on which type is current.
const CTypeListDef kWelding = {
    ECatalogueList::Welding, 3,
    [](const CKsarDBDefault& db) { return db.GetWeldingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetWelding(n), n, db.GetWeldingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelWelding; },
    [](CKsarDBDefault& db) { db.MakeTempWeldingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempWelding(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempWeldingAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempWelding(n); },
    [](CKsarDBDefault& db, LONG) { db.SetWeldingSave(); },
    nullptr, 0, nullptr, nullptr, Kinds(VxEttKind{}), FALSE, nullptr, TRUE,
    {"용접이음 형식명", "용접이음을 추가하시겠습니까?", "선택한 용접이음을 복사하시겠습니까?",
     "선택한 용접이음을 삭제하시겠습니까?", kJointMinOne, "용접이음 형식 중 같은 이름이 있습니다."},
    &RelinkJoints};

// Has the same follow-up step as the welding row, because the links depend on both joint lists and
// a change in either can alter them. The minimum of one type holds for each list by itself,
// although the refusal text is shared. Without an anchor and with a zero kind, the list adds
// neither input-tree entries nor entities.
const CTypeListDef kBolting = {
    ECatalogueList::Bolting, 2,
    [](const CKsarDBDefault& db) { return db.GetBoltingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetBolting(n), n, db.GetBoltingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelBolting; },
    [](CKsarDBDefault& db) { db.MakeTempBoltingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempBolting(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempBoltingAt(n); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempBolting(n); },
    [](CKsarDBDefault& db, LONG) { db.SetBoltingSave(); },
    nullptr, 0, nullptr, nullptr, Kinds(VxEttKind{}), FALSE, nullptr, TRUE,
    {"볼트이음 형식명", "볼트이음을 추가하시겠습니까?", "선택한 볼트이음을 복사하시겠습니까?",
     "선택한 볼트이음을 삭제하시겠습니까?", kJointMinOne, "볼트이음 중 같은 이름이 있습니다."},
    &RelinkJoints};
// clang-format on
} // namespace

// Hands out the one row object and no copy. The controller keeps only a reference to it, so the
// row has to outlive every page; being defined at namespace scope, it does. The same holds for the
// functions below, which are the only way to reach the rows from outside, as the unnamed namespace
// hides them.
const CTypeListDef& StrutTypeList()
{
  return kStrut;
}
const CTypeListDef& HwataTypeList()
{
  return kHwata;
}
const CTypeListDef& StrutBracingTypeList()
{
  return kStrutBracing;
}
const CTypeListDef& StrutStiffHorTypeList()
{
  return kStrutStiffHor;
}
const CTypeListDef& StrutStiffVerTypeList()
{
  return kStrutStiffVer;
}
const CTypeListDef& UBoltTypeList()
{
  return kUBolt;
}
const CTypeListDef& AnchorTypeList()
{
  return kAnchor;
}
const CTypeListDef& TieRodTypeList()
{
  return kTieRod;
}
const CTypeListDef& RockBoltTypeList()
{
  return kRockBolt;
}
const CTypeListDef& SoilNailTypeList()
{
  return kSoilNail;
}
const CTypeListDef& RakerTypeList()
{
  return kRaker;
}
const CTypeListDef& RakerPileTypeList()
{
  return kRakerPile;
}
const CTypeListDef& WeldingTypeList()
{
  return kWelding;
}
const CTypeListDef& BoltingTypeList()
{
  return kBolting;
}
