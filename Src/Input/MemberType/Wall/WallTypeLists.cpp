// The type-list rows of the wall, pile-bracing, wale-support-bracket and grouting pages. Every
// change of the wale support bracket list rebuilds the member sections' links to the brackets.
#include "MemberType/Wall/WallTypeLists.h"

#include "MemberType/Frame/TypeListRows.h"

#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"

namespace
{
using type_list_rows::Kinds;
using type_list_rows::NameAt;

// Describes each type list to its page as a table of functions and texts: count, record,
// selection, default, add, copy, remove and, where there is one, save. A page takes its table from
// an accessor near the end and reaches the catalogue through it. The functions capture nothing and
// get the catalogue as an argument, so the tables hold no state of their own. For walls and wale
// support brackets a save covers the whole list, through the two Store functions; the bracing
// lists save one type.
CString SoilWallName(const CKsarDBDefault& db, LONG n)
{
  // An index out of range gives an empty name and never reaches the record.
  return n >= 0 && n < db.GetSoilWallSize() ? db.GetRetainingWall(n, 0)->m_strName : CString();
}

// A removed wall type takes its references by name with it (grouting per-wall data).
void RemoveSoilWall(CKsarDBDefault& db, LONG n)
{
  // Copied before the removal, because the references are dropped by name once the record is no
  // longer in the list.
  const CString strName = SoilWallName(db, n);
  db.RemoveTempSoilWall(n);
  db.DropTypeRefs(ECatalogueList::SoilWall, strName);
}

constexpr const char* kBracingMinOne = "최소한 1개이상의 브레이싱이 있어야 합니다 !";

// clang-format off
const CTypeListDef kSoilWall = {
    ECatalogueList::SoilWall, 7,
    [](const CKsarDBDefault& db) { return db.GetSoilWallSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetRetainingWall(n, 0), n, db.GetSoilWallSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelSoilWall; },
    [](CKsarDBDefault& db) { db.MakeTempSoilWallDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempSoilWall(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempSoilWall(SoilWallName(db, n)); },
    &RemoveSoilWall,
    [](CKsarDBDefault& db, LONG) { StoreEveryWallType(db); },
    "토류판%d", 12011, "흙막이벽 설정", nullptr, Kinds(kEttKindWallSegment, kEttKindSidePile), TRUE, nullptr, TRUE,
    {"단일벽체 형식명", "단일벽체를 추가하시겠습니까?", "선택한 단일벽체를 복사하시겠습니까?",
     "선택한 단일벽체를 삭제하시겠습니까?", "최소한 1개이상의 흙막이벽이 있어야 합니다 !",
     "단일벽체 형식 중 같은 이름이 있습니다."}};

// The save takes only type n, found by its name. The copy dereferences what NameAt returns, and
// the save reads the record directly, so both need the index of an existing type.
const CTypeListDef kMidPileBracing = {
    ECatalogueList::MidPileBracing, 1,
    [](const CKsarDBDefault& db) { return db.GetMidPileBracingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetMidPileBracing(n), n, db.GetMidPileBracingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelMidPileBracing; },
    [](CKsarDBDefault& db) { db.MakeTempMidPileBracingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempMidPileBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempMidPileBracing(*NameAt(db.GetMidPileBracing(n), n, db.GetMidPileBracingSize())); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempMidPileBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveMidPileBracing(db.GetMidPileBracing(n)->m_strName); },
    nullptr, 0, "중간파일 보강재 배치", "중간파일 브레이싱", Kinds(kEttKindMidPileBracing), TRUE,
    "CSmartBeamMidPileBracing", TRUE,
    {"브레이싱 형식명", "브레이싱을 추가하시겠습니까?", "선택한 브레이싱을 복사하시겠습니까?",
     "선택한 브레이싱을 삭제하시겠습니까?", kBracingMinOne,
     "중간파일 브레이싱 형식 중 같은 이름이 있습니다."}};

// Filled entry for entry like kMidPileBracing, over the side-pile bracing list. The entries are
// positional, so a member put into the middle of CTypeListDef needs its value at the same place in
// each table.
const CTypeListDef kSidePileBracing = {
    ECatalogueList::SidePileBracing, 1,
    [](const CKsarDBDefault& db) { return db.GetSidePileBracingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetSidePileBracing(n), n, db.GetSidePileBracingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelSidePileBracing; },
    [](CKsarDBDefault& db) { db.MakeTempSidePileBracingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempSidePileBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempSidePileBracing(*NameAt(db.GetSidePileBracing(n), n, db.GetSidePileBracingSize())); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempSidePileBracing(n); },
    [](CKsarDBDefault& db, LONG n) { db.SetDataSaveSidePileBracing(db.GetSidePileBracing(n)->m_strName); },
    nullptr, 0, "측면파일 설정", "측면파일 브레이싱", Kinds(kEttKindSidePileBracing), TRUE,
    "CSmartBeamSidePileBracing", TRUE,
    {"브레이싱 형식명", "브레이싱을 추가하시겠습니까?", "선택한 브레이싱을 복사하시겠습니까?",
     "선택한 브레이싱을 삭제하시겠습니까?", kBracingMinOne,
     "측면파일 브레이싱 형식 중 같은 이름이 있습니다."}};

// RelinkJoints has to come after the list change in each of these functions, as links made earlier
// would miss an added bracket or still refer to a removed one. The save entry shows no such call
// because StoreEveryBogeoli ends with it.
const CTypeListDef kBogeoli = {
    ECatalogueList::Bogeoli, 1,
    [](const CKsarDBDefault& db) { return db.GetBogeoliSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetBogeoli(n), n, db.GetBogeoliSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelBogeoli; },
    [](CKsarDBDefault& db) { db.MakeTempBogeoliDefault(); db.RelinkJoints(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempBogeoli(n); db.RelinkJoints(); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempBogeoli(*NameAt(db.GetBogeoli(n), n, db.GetBogeoliSize())); db.RelinkJoints(); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempBogeoli(n); db.RelinkJoints(); },
    [](CKsarDBDefault& db, LONG) { StoreEveryBogeoli(db); },
    nullptr, 0, nullptr, nullptr, Kinds(VxEttKind{}), TRUE, nullptr, TRUE,
    {"보걸이 형식명", "보걸이를 추가하시겠습니까?", "선택한 보걸이를 복사하시겠습니까?",
     "선택한 보걸이를 삭제하시겠습니까?", "최소한 1개이상의 보걸이가 있어야 합니다 !",
     "보걸이 중 같은 이름이 있습니다."}};

// The one table here without a save function. It is also the only one that sets the two members
// after the texts; the other tables leave those to their defaults.
const CTypeListDef kGrouting = {
    ECatalogueList::Grouting, 5,
    [](const CKsarDBDefault& db) { return db.GetGroutingSize(); },
    [](CKsarDBDefault& db, LONG n) { return NameAt(db.GetGrouting(n), n, db.GetGroutingSize()); },
    [](CKsarDBDefault& db) -> LONG& { return db.m_nSelGrouting; },
    [](CKsarDBDefault& db) { db.MakeTempGroutingDefault(); },
    [](CKsarDBDefault& db, LONG n) { db.AddTempGrouting(n); },
    [](CKsarDBDefault& db, LONG n) { db.CopyTempGrouting(*NameAt(db.GetGrouting(n), n, db.GetGroutingSize())); },
    [](CKsarDBDefault& db, LONG n) { db.RemoveTempGrouting(n); },
    nullptr,
    nullptr, 12040, "그라우팅", nullptr, Kinds(kEttKindGrouting), FALSE, "CSmartBeamGrouting", TRUE,
    {"그라우팅 형식명", "그라우팅을 추가하시겠습니까?", "선택한 그라우팅을 복사하시겠습니까?",
     "선택한 그라우팅을 삭제하시겠습니까?", "최소한 1개이상의 그라우팅은 있어야 합니다!",
     "그라우팅 형식 중 같은 이름이 있습니다."},
    nullptr, TRUE};
// clang-format on
} // namespace

// The tables are local to this file, so these accessors are the way to them. Each returns the same
// static object at every call, so a page may keep the reference.
const CTypeListDef& SoilWallTypeList()
{
  return kSoilWall;
}
const CTypeListDef& MidPileBracingTypeList()
{
  return kMidPileBracing;
}
const CTypeListDef& SidePileBracingTypeList()
{
  return kSidePileBracing;
}
const CTypeListDef& BogeoliTypeList()
{
  return kBogeoli;
}
const CTypeListDef& GroutingTypeList()
{
  return kGrouting;
}

// Saves all the types and not just the current one, so the index passed to the save entry of
// kSoilWall is ignored.
void StoreEveryWallType(CKsarDBDefault& db)
{
  for (LONG i = 0; i < db.GetSoilWallSize(); ++i)
  {
    // ApplySidePileText gives box types from 0 to 3. A negative one is raised to 0 before the save
    // works with the record: -1 becomes 0, while 2 stays.
    CKsarDBRetainingWall& wall = *db.GetRetainingWall(i, 0);
    if (wall.m_nSheetBoxType < 0)
      wall.m_nSheetBoxType = 0;
    db.SetDataSaveSoilWall(wall.m_strName);
  }
  // The mixed-wall types have a list of their own, which is saved along with the single walls,
  // after them.
  for (LONG i = 0; i < db.GetSoilWallMixSize(); ++i)
    db.SetDataSaveSoilWallMix(db.GetSoilWallMix(i)->m_strName);
}

void StoreEveryBogeoli(CKsarDBDefault& db)
{
  for (LONG i = 0; i < db.GetBogeoliSize(); ++i)
  {
    CKsarDBBogeoli& bracket = *db.GetBogeoli(i);
    // Comes before the length step, so the bar length is worked out from the record as the save
    // leaves it. For material 0 the length is derived and replaces what m_dMemberLength held;
    // other materials keep theirs here.
    db.SetDataSaveBogeoli(bracket.m_strName);
    // The take-off weighs a bar bracket by its developed length.
    if (bracket.m_nMaterial == 0)
      bracket.m_dMemberLength = bracket.GetBarLength(0.0);
  }
  // Once after the loop is enough, and by then every bracket has been saved and has its final
  // length.
  db.RelinkJoints();
}
