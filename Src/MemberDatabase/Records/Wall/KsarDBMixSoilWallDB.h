// CKsarDBMixSoilWallDB: a mixed retaining-wall type: one to three layered walls ("1층" ... "3층"),
// each a CKsarDBRetainingWall, with a value per wall and the wall the plan drawings show.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Catalogue/OwnedObArray.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDefault;

class CKsarDBMixSoilWallDB : public CObject
{
public:
  CKsarDBMixSoilWallDB() = default;
  CKsarDBMixSoilWallDB(const CKsarDBMixSoilWallDB&) = delete;
  // Copies the walls (wall by wall), the per-wall values, the name, the second text and the three
  // stored integers.
  CKsarDBMixSoilWallDB& operator=(const CKsarDBMixSoilWallDB& src);
  ~CKsarDBMixSoilWallDB() override = default;

  // 1  per-wall values (an older stream leaves them as they were)
  // 0  walls, layer count, name, second text, three integers
  void Serialize(CArchive& ar) override;

  LONG GetSoilWallSize() const { return static_cast<LONG>(m_arrSoilWall.GetSize()); }
  // The wall at the index, or nullptr outside the list.
  CKsarDBRetainingWall* GetRetainingWall(LONG nIndex) const { return m_arrSoilWall.GetAtOrNull(nIndex); }

  // Makes the wall list n long (new default walls at the end, surplus deleted from the end); a
  // negative n changes nothing; the per-wall values are not touched.
  void MakeTempSoilWall(LONG n);
  // Removes and deletes the wall at the index and its per-wall value; nothing outside the list.
  void RemoveTempSoilWall(LONG nIndex);
  // Inserts a new default wall at the position (0 to the number of walls) and returns it
  // (owned by the list); nullptr and nothing made for a position outside that range.
  CKsarDBRetainingWall* AddTempSoilWall(LONG nPosition);
  // Makes the mixed wall hold exactly n walls: surplus walls removed from the end, missing ones
  // added as "토류판" walls of "H-250x250x9x14" at 2.0 m spacing and 0.8 m thickness with the
  // per-wall value 500. A negative n changes nothing.
  void SetDataMixSuInOrdecrese(LONG n);

  // Looks a rolled section up (type 0 "HSteel", 1 "EqualAngles", 2 "UnequalAngles", 3 "Channels",
  // 4 "ISteel") through the owning catalogue's section database into the working section, which
  // it returns. Other types, and a mixed wall without a catalogue, leave the section unchanged.
  CDBMatBeam* SetCalcData(LONG nType, const CString& strName);

  CKsarDBDefault* m_pOwner = nullptr; // the catalogue, not owned; not stored, not copied
  std::unique_ptr<CDBMatBeam> m_pTempBeam = std::make_unique<CDBMatBeam>(); // working section
  COwnedObArray<CKsarDBRetainingWall> m_arrSoilWall;
  CString m_strName;
  CDoubleArray m_arrLayerValue; // one value per wall
  LONG m_nLayerCount = 0;       // number of layers chosen on the input page (1-3)
  CString m_strLayer;           // "2층", "3층"
  LONG m_nPlanWallIndex = 0;    // the SoilWall entry the plan drawings draw for the mixed wall
  LONG m_nMixOpt2 = 0;
  LONG m_nMixOpt3 = 0;
  CString m_strValue = "-";     // not stored, not copied

private:
  CKsarDBMixSoilWallDB& operator=(CKsarDBMixSoilWallDB&&) noexcept = default;
};
