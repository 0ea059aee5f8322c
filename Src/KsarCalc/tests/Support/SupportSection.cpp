/*
 * Builds the section the support tests run on and replaces its analysis output with forces the
 * test picks. The constructor ties the driver to the fixture's root, site and side and gives strut
 * type 0 an H-section. SetForces then rewrites the side's analysis model, so it comes before the
 * driver's CalculateAll. Strut and StrutType return references into the fixture's own data, so a
 * test's edits reach the checks directly.
 */
#include "Support/SupportSection.h"

#include "ArchiveBytes.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include <cmath>

namespace ksar::test
{

void SetH300(CDBMatBeam& beam)
{
  beam.m_dH = 300;
  beam.m_dB = 300;
  beam.m_dT1 = 10;
  beam.m_dT2 = 15;
  beam.m_dArea = 119.8;
  beam.m_dWeight = 94.0;
  beam.m_dIx = 20400;
  beam.m_dIy = 6750;
  beam.m_dRx = 13.1;
  beam.m_dRy = 7.51;
  beam.m_dZx = 1360;
  beam.m_dZy = 450;
}

void SetStrutOptions(CKsarDataStd& root, bool bSI)
{
  root.m_nDesignStandard = 0;
  root.m_nStressDecreaseMode = 1;
  root.m_bTemperatureLoad = 0;
  root.m_nUnitType = bSI ? 1 : 0;
  // Follows the unit type, since the unit strings are set from it.
  root.SetStringUnitType();
}

void MakePipe(CKsarDBStrut& record, double D, double t)
{
  record.m_bPipe = 1;
  CDBMatOBeam& pipe = *record.m_pPipe;
  // Inner diameter in mm; D 400 and t 10 give d 380 and an area of π × 15600 / 4 / 100 = 122.5
  // cm².
  const double d = D - 2 * t;
  pipe.m_dDia = D;
  pipe.m_dThick = t;
  pipe.m_dArea = M_PI * (D * D - d * d) / 4 / 100;                        // cm²
  pipe.m_dZ = M_PI * (std::pow(D, 4) - std::pow(d, 4)) / (32 * D) / 1000; // cm³
  pipe.m_dR = std::sqrt(D * D + d * d) / 4 / 10;                          // cm
}

// The driver takes addresses inside m_fx, so m_fx must stay declared before m_calc.
CSupportSection::CSupportSection() : m_calc(&m_fx.Root(), &m_fx.Site(), nullptr, m_fx.SideIndex(), 0)
{
  m_calc.m_pDBDataStd = &m_fx.Project().Catalogue();
  SetH300(*StrutType(0).GetBeam(0));
}

CKsarStrut& CSupportSection::Strut(LONG nStand)
{
  const CKsarDanmyunStand& stand = *m_fx.Danmyun().GetDanmyunStand(nStand);
  return *m_fx.Site().GetDataSppStepKey(stand.GetStepKey())->GetDataStrut(stand.GetKey());
}

CKsarDBStrut& CSupportSection::StrutType(LONG nType)
{
  CKsarDBDefault& db = *m_fx.Project().Catalogue().m_pDBDefault;
  if (db.GetStrutSize() <= nType)
    db.MakeTempStrut(nType + 1);
  CKsarDBStrut& record = *db.GetStrut(nType);
  // GetBeam(0) is dereferenced by the constructor, so a record without beams gets one here.
  if (record.GetBeamSize() == 0)
    record.m_arrBeam.Add(new CDBMatBeam);
  return record;
}

void CSupportSection::SetForces(const std::vector<double>& arrStandForce)
{
  CDPointArray digging;
  CStringArray keys;
  m_fx.Danmyun().GetDiggingDataAtRtWall(m_fx.Side().GetGUID(), digging, m_fx.Input().m_dEmbedLength, keys);
  CTDM_Manager& model = *m_fx.Site().GetSoilTDMManager(m_fx.SideIndex(), FALSE);
  // Clears the supports of an earlier call, which would otherwise shift the columns.
  model.RemoveAllData();
  std::vector<double> struts, anchors;
  for (INT_PTR i = 0; i < digging.GetSize(); ++i)
  {
    // The x of a digging point carries the stand index as a double, the y its depth in mm.
    const LONG nStand = std::lround(digging[i].x);
    const CKsarDanmyunStand* pStand = m_fx.Danmyun().GetDanmyunStand(nStand);
    if (!pStand)
      continue;
    const double dForce = nStand < static_cast<LONG>(arrStandForce.size()) ? arrStandForce[nStand] : 0;
    const double depth = digging[i].y * 0.001;
    const LONG type = pStand->GetType();
    if (type == 0 || type == 3)
    {
      model.AddStrut(depth, 0.01, 10, 1, 0, 0, 0, 0, type == 3 ? 1 : 0, 0, 0);
      // Pushed together with AddStrut, so that column order follows the model's strut order, not
      // the stand index.
      struts.push_back(dForce);
    }
    else if (type == 1 || type == 2 || type == 4 || type == 5)
    {
      const LONG kind = type == 2 ? 0 : type == 5 ? 1 : type == 1 ? 2 : 3;
      model.AddAnchor(depth, 0.001, 30, 10, 1, 0, 0, 0, kind, "");
      anchors.push_back(dForce);
    }
  }
  const auto fill = [](CDMatrix& table, const std::vector<double>& forces)
  {
    // Column 0 holds the stage number, column 1 stays 0 and forces start at column 2: a force of
    // 60 is stored as -30, then 60.
    table.SetSize(2, static_cast<int>(forces.size()) + 2, 0.0);
    for (int r = 0; r < 2; ++r)
    {
      table(r, 0) = r + 1;
      for (std::size_t c = 0; c < forces.size(); ++c)
        table(r, static_cast<int>(c) + 2) = (r == 0 ? -0.5 : 1.0) * forces[c];
    }
  };
  fill(model.m_matStrutForce, struts);
  fill(model.m_matAnchorForce, anchors);
  model.m_bResult = 1;
}

std::vector<unsigned char> CSupportSection::StoreSupportRecords()
{
  return StoreBytes(
      [&](CArchive& ar)
      {
        for (LONG i = 0; i < m_fx.Site().GetSizeDataSppStep(); ++i)
          m_fx.Site().GetDataSppStep(i)->Serialize(ar);
        for (INT_PTR i = 0; i < m_fx.Danmyun().GetDanmyunStandSize(); ++i)
          m_fx.Danmyun().GetDanmyunStand(static_cast<LONG>(i))->Serialize(ar);
      });
}

} // namespace ksar::test
