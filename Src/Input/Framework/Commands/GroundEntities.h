// The 3-D entities of the project's ground model: geological columns (136) as square posts from
// the top to the last layer, column-group cells (133) through the columns' tops, stratum cells
// (132) and ground-water cells (134) as surfaces through their points, and strata (177) as groups
// of their cells. Each finds its record through the project root by key.
#pragma once

#include "Commands/SectionOutline.h"
#include "Commands/SmartMemberEntity.h"

#include "Arrays/VectorArray.h"

class CCmdManage;
class CKsarDataStd;
class CKsarGeologicColSec;
class CKsarGeologicColSecGroup;
class CKsarGroundInfoStratumCell;
class CKsarGroundInfoWaterCell;
class CKsarStratum;
class COrbentStd;

// The base of the ground entities: the project root they read their record from (not owned;
// re-linked from the command manager's user data after a load).
class CSmartGroundEntity : public CSmartMemberEntity
{
public:
  using CSmartMemberEntity::CSmartMemberEntity;
  void SetDataStd(CKsarDataStd* pDataStd) { m_pDataStd = pDataStd; }
  CKsarDataStd* GetDataStd() const { return m_pDataStd; }

private:
  CKsarDataStd* m_pDataStd = nullptr;
};

// A geological column (kind 136): a post from the column's top to the bottom of its last layer, of
// a 0.3 m square section.
class CSmartBeamGeologicColSec : public CSmartGroundEntity
{
public:
  CSmartBeamGeologicColSec();
  CString GetRuntimeClassName() const override { return "CSmartBeamGeologicColSec"; }

  CKsarGeologicColSec* GetGeoColSec() const;
  // Top and bottom from the column (GetPosition(0) and of its last layer), the name of its boring;
  // FALSE without the column.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  // The column's plan position and top elevation become the entity's start point.
  void SetDataPosition() override;
  void GetRenderData(CVxRenderData& data) const override;
};

// A column-group cell (kind 133): the group's outline through its columns' top points.
class CSmartPieceGeoGroupCell : public CSmartGroundEntity
{
public:
  CSmartPieceGeoGroupCell();
  CString GetRuntimeClassName() const override { return "CSmartPieceGeoGroupCell"; }
  CKsarGeologicColSecGroup* GetGroup() const;
  // FALSE without the group or with fewer than two distinct top points.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  void GetRenderData(CVxRenderData& data) const override;
  const CVectorArray& GetShape() const { return m_arrShape; }

private:
  CVectorArray m_arrShape;
};

// The surface of a cell through its points (m): in line-input mode (two points) a band of the
// width (m) across the line between them, else the polygon of the points. Empty for fewer than two
// distinct points, a zero-length band line, a width that is not positive or a non-finite value.
CVectorArray GetGroundCellSurface(const CVectorArray& points, BOOL bLineMode, double dWidth);

// A stratum cell (kind 132): the key data is the cell key, the group key its column group.
class CSmartPieceStratumCell : public CSmartGroundEntity
{
public:
  CSmartPieceStratumCell();
  CString GetRuntimeClassName() const override { return "CSmartPieceStratumCell"; }
  CKsarGroundInfoStratumCell* GetStratumCell() const;
  // The surface through the cell's node points at the group's columns; FALSE without the cell or
  // when no surface can be built.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  void GetRenderData(CVxRenderData& data) const override;
  const CVectorArray& GetShape() const { return m_arrShape; }

private:
  CVectorArray m_arrShape;
};

// A ground-water cell (kind 134): the surface through the cell's points at the group's columns.
class CSmartPieceGroundWaterCell : public CSmartGroundEntity
{
public:
  CSmartPieceGroundWaterCell();
  CString GetRuntimeClassName() const override { return "CSmartPieceGroundWaterCell"; }
  CKsarGroundInfoWaterCell* GetWaterCell() const;
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  void GetRenderData(CVxRenderData& data) const override;
  const CVectorArray& GetShape() const { return m_arrShape; }

private:
  CVectorArray m_arrShape;
};

// A stratum (kind 177): a group entity named after its stratum; its children are the stratum's
// cell entities.
class CSmartPieceStratum : public CSmartGroundEntity
{
public:
  CSmartPieceStratum();
  CString GetRuntimeClassName() const override { return "CSmartPieceStratum"; }
  CKsarStratum* GetStratum() const;
  // The name again from the stratum; FALSE without it.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  void GetRenderData(CVxRenderData& data) const override;
};

// A new column entity of the root's column under the command generator's "지반정보" item, built
// and with its display lists, its key stored in the column; owned by the manager's tree. Null
// without the column or the item.
CSmartBeamGeologicColSec* CreateGeoColSecObject(COrbentStd& orbent, CKsarDataStd& root,
                                                const CString& strKey);

// The stratum layer item of the command generator for a ground class (0-3); null outside.
class CVxLtEntityItem;
CVxLtEntityItem* GetStratumLayerItem(COrbentStd& orbent, LONG nGroundClass);

// The root's stratum of the ground class (0-3) numbered nLevel (from 1) as the strata are named
// ("<class name><n>", level index n - 1): the one of that name, else a new one.
CKsarStratum* NumberedStratum(CKsarDataStd& root, LONG nGroundClass, LONG nLevel);
// The stratum's group entity, rebuilt, or made under its class's stratum item when it has none
// (bMade TRUE); its key stored in the stratum. Null without the item.
CSmartPieceStratum* StratumEntity(COrbentStd& orbent, CCmdManage& manage, CKsarDataStd& root,
                                  CKsarStratum& stratum, BOOL& bMade);

// Registers the ground entities with the entity factory.
void RegisterGroundEntityClasses();
// The drag-and-drop of a ground class (0-3) on the selected stratum cells: they take it as their
// stratum type in one modify step (10078); another value changes nothing.
void RegisterGroundDragDropHandlers();
