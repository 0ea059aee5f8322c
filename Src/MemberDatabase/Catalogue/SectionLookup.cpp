// CKsarDBDefault's section lookups: one database read per column, the texts parsed into the
// catalogue's scratch records.
#include "Catalogue/KsarDBSectionLookups.h"

#include "Catalogue/SectionLookup.h"
#include "Catalogue/SectionText.h"

#include "Numbers.h"
#include "SectionSchema.h"

namespace {

// Where the values of a rolled section stand in its table; 0 for a value the table lacks.
struct RolledLayout
{
  // Column numbers are turned into column names by SectionColumnName. The layouts below fill these
  // by position, so a member added or moved here shifts the numbers of every layout.
  int t1, t2, r1, r2, area, weight, ix, iy, rx, ry, zx, zy;
};

// clang-format off
constexpr RolledLayout kHLayout       {4, 5, 6, 0, 7, 8,  9, 10, 11, 12, 13, 14};
// The 0 in second place makes the lookup copy t1 into t2 instead of reading a column.
constexpr RolledLayout kAngleLayout   {4, 0, 5, 6, 7, 8,  9, 10, 11, 12, 13, 14};
// With both t2 and r2 present, everything from the area on stands one column later than in the
// other two layouts: area 8 instead of 7, zy 15 instead of 14.
constexpr RolledLayout kTaperedLayout {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
// clang-format on

struct RolledTable
{
  const char* name;
  // Not the same number as the kind: kind 1 gives type 2 and kind 4 gives type 1.
  LONG type; // the type code the section receives
  const RolledLayout* layout;
};

// The kind is the row index of the table, so the order of the rows is part of the interface. Any
// kind outside 0 to 5 gives nullptr.
const RolledTable* RolledTableOfKind(LONG nKind)
{
  // clang-format off
  static const RolledTable tables[] = {
    {"HSteel",        0, &kHLayout},
    {"EqualAngles",   2, &kAngleLayout},
    {"UnequalAngles", 3, &kAngleLayout},
    {"Channels",      4, &kTaperedLayout},
    {"ISteel",        1, &kTaperedLayout},
    {"HSteelPile",    6, &kHLayout},
  };
  // clang-format on
  return nKind >= 0 && nKind < 6 ? &tables[nKind] : nullptr;
}

// Where the wall values of a box sheet-pile table stand (0 for none); the ratios run on from ratio.
struct BoxLayout
{
  const char* table;
  // title is the column holding the section name, by which the row is found. ratio is the first of
  // six neighbouring columns, for example 11 to 16 in the all-box table, just before its title in
  // 17.
  int title, h, b, areaWall, iWall, zWall, ratio;
};

// clang-format off
constexpr BoxLayout kBoxLayouts[] = {
  {"SheetPile_AllBoxType",            17, 6, 7, 8, 9, 10, 11},
  {"SheetPile_AlternateBoxType",      15, 0, 0, 6, 7,  8,  9},
  {"SheetPile_AlternateDoubleBoxTyp", 14, 0, 0, 5, 6,  7,  8},
};
// clang-format on
const char* const kBoxCodes[] = {"U_T2", "U_T3", "U_T4"};

CString IdText(LONG nID)
{
  CString text;
  text.Format("%d", nID);
  return text;
}

// Leaves name and type alone: the caller sets the name itself, and an unknown kind must keep the
// previous type.
void ClearRolled(CDBMatBeam& beam)
{
  beam.m_nID = 0;
  for (double* value : {&beam.m_dH, &beam.m_dB, &beam.m_dR1, &beam.m_dR2, &beam.m_dT1, &beam.m_dT2, &beam.m_dArea,
                        &beam.m_dWeight, &beam.m_dIx, &beam.m_dIy, &beam.m_dRx, &beam.m_dRy, &beam.m_dZx, &beam.m_dZy})
    *value = 0;
}

// Runs before either branch of the lookup, because a U pile never sets the box values and a box
// pile never sets the single-pile ones. The name is left to the caller.
void ClearSheetPile(CDBMatSheetPile& pile)
{
  pile.m_nID = 0;
  pile.m_nBoxType = 0;
  for (double* value : {&pile.m_dH, &pile.m_dB, &pile.m_dT, &pile.m_dAreaPile, &pile.m_dAreaWall, &pile.m_dWeightPile,
                        &pile.m_dWeightWall, &pile.m_dIPile, &pile.m_dIWall, &pile.m_dZPile, &pile.m_dZWall})
    *value = 0;
  for (double& weight : pile.m_dWeightRatio)
    weight = 0;
  pile.m_strSectionType.Empty();
  pile.m_nLeft = 0;
  pile.m_nRight = 0;
}

} // namespace

// Works in two steps: the name is resolved to the row id, then each column is read by that id. The
// database and the target are parameters, so it can fill any beam, not just the scratch record.
void LookUpRolledSection(CDBControl& db, LONG nKind, const CString& strName, CDBMatBeam& beam)
{
  auto read = [&](const char* table, const char* keyField, const CString& key, const CString& field) {
    return db.GetDataOnFindDB(table, keyField, key, field, 0, CString());
  };
  beam.m_strName = strName;
  ClearRolled(beam);
  const RolledTable* table = RolledTableOfKind(nKind);
  if (!table)
    return;
  CString id = read(table->name, "Field2", strName, "Field1");
  // The table pointer itself is switched, so the type and all later reads follow the pile table. A
  // kind 0 name found in neither table therefore ends with type 6, id 0 and zero dimensions.
  if (nKind == 0 && id.IsEmpty())
  {
    table = RolledTableOfKind(5);
    id = read(table->name, "Field2", strName, "Field1");
  }
  beam.m_nType = table->type;
  beam.m_nID = _ttoi(id);
  // The type is already set at this point; stopping here keeps the cleared zeros and avoids
  // searching with an empty id.
  if (id.IsEmpty())
    return;
  // One text column supplies both height and width, which is why the layouts have no entry for
  // them.
  SplitDimensionText(read(table->name, "Field1", id, "Field3"), beam.m_dH, beam.m_dB);
  auto value = [&](int column) { return column ? _ttof(read(table->name, "Field1", id, SectionColumnName(column))) : 0.0; };
  const RolledLayout& at = *table->layout;
  beam.m_dT1 = value(at.t1);
  // The angle tables give one thickness, which is both.
  beam.m_dT2 = at.t2 ? value(at.t2) : beam.m_dT1;
  beam.m_dR1 = value(at.r1);
  beam.m_dR2 = value(at.r2);
  beam.m_dArea = value(at.area);
  beam.m_dWeight = value(at.weight);
  beam.m_dIx = value(at.ix);
  beam.m_dIy = value(at.iy);
  beam.m_dRx = value(at.rx);
  beam.m_dRy = value(at.ry);
  beam.m_dZx = value(at.zx);
  beam.m_dZy = value(at.zy);
}

CDBMatBeam* CKsarDBSectionLookups::SetCalcData(LONG nKind, const CString& strName)
{
  // The scratch pointer is a public member that can be emptied from outside, so the record is made
  // again when needed.
  if (!m_pCalcBeam)
    m_pCalcBeam = std::make_unique<CDBMatBeam>();
  LookUpRolledSection(m_DBControl, nKind, strName, *m_pCalcBeam);
  return m_pCalcBeam.get();
}

CDBMatOBeam* CKsarDBSectionLookups::SetCalcDataOBeam(const CString& strName, LONG nHigh)
{
  CDBMatOBeam& pipe = *m_pCalcOBeam;
  const char* table = nHigh ? "HighSteelPile" : "SteelPile";
  pipe.m_strName = strName;
  const CString id = ReadDB(table, "Field2", strName, "Field1");
  pipe.m_nID = _ttoi(id);
  // Checks the id on each read, so a missing name overwrites every value of the previous pipe with
  // 0.
  auto value = [&](const char* field)
  { return id.IsEmpty() ? 0.0 : _ttof(ReadDB(table, "Field1", id, field)); };
  pipe.m_dDia = value("Field3");
  pipe.m_dThick = value("Field4");
  pipe.m_dArea = value("Field5");
  pipe.m_dWeight = value("Field6");
  pipe.m_dI = value("Field7");
  pipe.m_dZ = value("Field8");
  pipe.m_dR = value("Field9");
  // A pipe is the same about every axis.
  pipe.m_dI2 = pipe.m_dI;
  pipe.m_dZ2 = pipe.m_dZ;
  return &pipe;
}

CDBMatWire* CKsarDBSectionLookups::SetCalcDataWire(const CString& strName)
{
  CDBMatWire& wire = *m_pCalcWire;
  const char* table = "PSSteelwire";
  // The name is matched against Field5 here, not Field2 as for pipes and rolled sections.
  const CString id = ReadDB(table, "Field5", strName, "Field1");
  wire.m_nID = _ttoi(id);
  wire.m_strName = strName;
  wire.m_strNominal = strName;
  auto text = [&](const char* field)
  { return id.IsEmpty() ? CString() : ReadDB(table, "Field1", id, field); };
  // A missing row gives an empty text and so kind 1; look at m_nID, which is then 0, to tell it
  // from a real row of kind 1.
  wire.m_nWireKind = text("Field2") == "강선" ? 0 : 1;
  wire.m_strStandard = text("Field3");
  wire.m_strSymbol = text("Field4");
  wire.m_dProofLoad = _ttof(text("Field6"));
  wire.m_dTensileLoad = _ttof(text("Field7"));
  wire.m_dElongation = _ttof(text("Field8"));
  wire.m_dRelaxNormal = _ttof(text("Field9"));
  wire.m_dRelaxLow = _ttof(text("Field10"));
  wire.m_dArea = _ttof(text("Field11"));
  wire.m_dWeight = _ttof(text("Field12"));
  return &wire;
}

// An empty name is first resolved from kind and id; after that the name alone picks the table, and
// nKind has no further say.
void LookUpSheetPile(CDBControl& db, const CString& strName, LONG nKind, LONG nID, CDBMatSheetPile& pile)
{
  auto read = [&](const char* table, const char* keyField, const CString& key, const CString& field)
  { return db.GetDataOnFindDB(table, keyField, key, field, 0, CString()); };
  CString name = strName;
  if (name.IsEmpty())
  {
    if (nKind == 0)
      name = read("SheetPile", "Field1", IdText(nID), "Field3");
    else if (nKind >= 1 && nKind <= 3)
    {
      // Kinds 1 to 3 map to entries 0 to 2, so kind 2 reads its name from column 15 of the
      // alternate-box table. If no name is found, neither test below matches and the record stays
      // cleared.
      const BoxLayout& box = kBoxLayouts[nKind - 1];
      name = read(box.table, "Field1", IdText(nID), SectionColumnName(box.title));
    }
  }
  pile.m_strName = name;
  ClearSheetPile(pile);

  // Tested before the box codes, so a name holding both "U-" and "U_T2" counts as a U pile.
  if (name.Find("U-") >= 0)
  {
    const char* table = "SheetPile";
    const CString id = read(table, "Field3", name, "Field1");
    pile.m_nID = _ttoi(id);
    if (id.IsEmpty())
      return;
    auto text = [&](const char* field) { return read(table, "Field1", id, field); };
    pile.m_strSectionType = text("Field2");
    if (const CString stored = text("Field3"); !stored.IsEmpty())
      pile.m_strName = stored;
    // Width comes before height in this table, the reverse of the all-box table. From Field7 on,
    // single-pile and wall values alternate.
    pile.m_dB = _ttof(text("Field4"));
    pile.m_dH = _ttof(text("Field5"));
    pile.m_dT = _ttof(text("Field6"));
    pile.m_dAreaPile = _ttof(text("Field7"));
    pile.m_dAreaWall = _ttof(text("Field8"));
    pile.m_dWeightPile = _ttof(text("Field9"));
    pile.m_dWeightWall = _ttof(text("Field10"));
    pile.m_dIPile = _ttof(text("Field11"));
    pile.m_dIWall = _ttof(text("Field12"));
    pile.m_dZPile = _ttof(text("Field13"));
    pile.m_dZWall = _ttof(text("Field14"));
    return;
  }

  // 0 means no code found. "U_T3" matches at i = 1, giving box type 2 and layout entry 1.
  int boxType = 0;
  for (int i = 0; i < 3 && boxType == 0; ++i)
  {
    if (name.Find(kBoxCodes[i]) >= 0)
      boxType = i + 1;
  }
  if (boxType == 0)
    return;
  const BoxLayout& box = kBoxLayouts[boxType - 1];
  const CString titleField = SectionColumnName(box.title);
  const CString id = read(box.table, titleField, name, "Field1");
  pile.m_nID = _ttoi(id);
  // Set before the row is known to exist, so a name with a valid code but no row keeps its box
  // type with id 0.
  pile.m_nBoxType = boxType;
  pile.m_nLeft = _ttoi(read(box.table, titleField, name, "Field2"));
  pile.m_nRight = _ttoi(read(box.table, titleField, name, "Field3"));
  if (id.IsEmpty())
    return;
  // Column 0 yields 0.0 without a read, so both alternate types keep height and width at 0.
  auto value = [&](int column)
  { return column ? _ttof(read(box.table, "Field1", id, SectionColumnName(column))) : 0.0; };
  pile.m_dH = value(box.h);
  pile.m_dB = value(box.b);
  pile.m_dAreaWall = value(box.areaWall);
  pile.m_dIWall = value(box.iWall);
  pile.m_dZWall = value(box.zWall);
  for (int i = 0; i < 6; ++i)
    pile.m_dWeightRatio[i] = value(box.ratio + i);
}

CDBMatSheetPile* CKsarDBSectionLookups::SetCalcDataSheetPile(const CString& strName, LONG nKind, LONG nID)
{
  LookUpSheetPile(m_DBControl, strName, nKind, nID, *m_pCalcSheetPile);
  return m_pCalcSheetPile.get();
}

CDBMatBolt* CKsarDBSectionLookups::SetCalcDataBolt(const CString& strName)
{
  CDBMatBolt& bolt = *m_pCalcBolt;
  const CString id = ReadDB("Bolt", "Field3", strName, "Field1");
  bolt.m_nID = _ttoi(id);
  bolt.m_nKind = 0;
  bolt.m_strName = strName;
  // Comes from the name, not the row, so a bolt absent from the table can still have a diameter
  // while its id and allowable shear are 0.
  bolt.m_dDia = BoltDiameterOfName(strName);
  bolt.m_dAllowShear = id.IsEmpty() ? 0.0 : _ttof(ReadDB("Bolt", "Field1", id, "Field6"));
  return &bolt;
}

CKsarDBTieRod* CKsarDBSectionLookups::SetCalcDataTie(const CString& strName, LONG /*nUnused*/)
{
  CKsarDBTieRod& tie = *m_pCalcTieRod;
  const char* table = "TieRod";
  tie.m_strName = strName;
  const CString id = ReadDB(table, "Field2", strName, "Field1");
  auto text = [&](const char* field)
  { return id.IsEmpty() ? CString() : ReadDB(table, "Field1", id, field); };
  tie.m_strComposition = text("Field3");
  tie.m_dDia = _ttof(text("Field4"));
  tie.m_dArea = _ttof(text("Field5"));
  tie.m_dCableWeight = _ttof(text("Field7"));
  tie.m_dTu = _ttof(text("Field8"));
  tie.m_dTy = _ttof(text("Field9"));
  tie.m_dAllowLoad = _ttof(text("Field10"));
  // The loads are appended below, so those of the previous lookup must go first.
  tie.m_arrLoads.RemoveAll();
  for (const char* field : {"Field11", "Field12", "Field13", "Field14"})
  {
    // Empty columns are skipped, so positions close up: with just Field11 and Field13 filled, the
    // loads stand at 0 and 1.
    if (const CString load = text(field); !load.IsEmpty())
      tie.m_arrLoads.Add(_ttof(load));
  }

  // Bearing plate from the PlateTie list by its exact name (the first of equal names), and the
  // wale section after the wale text's leading member count.
  auto fit = [&](const char* plateField, const char* waleField, LONG waleKind, CDBMatPlate& plate, LONG& plateIndex,
                 CDBMatBeam& wale, CString& plateText, CString& waleText) {
    plateText = text(plateField);
    waleText = text(waleField);
    // Resetting plate and index first means that a text without a match leaves no trace of the
    // previous tie.
    plate = CDBMatPlate();
    plateIndex = -1;
    // An empty text skips the search; otherwise it would match a plate with an empty name.
    for (LONG i = 0; !plateText.IsEmpty() && i < GetPlateTieSize(); ++i)
    {
      if (GetPlateTie(i)->m_strName == plateText)
      {
        plate = *GetPlateTie(i);
        plateIndex = i;
        break;
      }
    }
    // Mid(1) drops exactly one character, so "2ABC" looks up "ABC" while waleText keeps the full
    // text. The result must be copied here because the next call of fit refills the same scratch
    // beam.
    wale = *SetCalcData(waleKind, waleText.Mid(1));
  };
  fit("Field19", "Field20", 0, *tie.m_pPlateH, tie.m_nPlateHIdx, *tie.m_pWaleH, tie.m_strPlateH, tie.m_strWaleH);
  fit("Field15", "Field18", 3, *tie.m_pPlateC, tie.m_nPlateCIdx, *tie.m_pWaleC, tie.m_strPlateC, tie.m_strWaleC);
  tie.m_dPlateC = _ttof(text("Field16"));
  tie.m_dPlateD = _ttof(text("Field17"));
  return &tie;
}
