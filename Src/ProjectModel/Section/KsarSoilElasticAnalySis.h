// CKsarSoilElasticAnalySis: the elastic-analysis input of one analysed side of a design section:
// embedment and excavation depths, the soil layers, the load table, the support design values and
// the results kept between runs. Lengths are mm unless a field says otherwise.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

class CArchive;

class CKsarSoilElasticAnalySis : public CObject
{
public:
  static constexpr int kLoadValues = 24;
  static constexpr int kLoadSelectors = 4;
  static constexpr int kValues30 = 6;
  // Support kinds of the design values and loss rates, in stored order.
  static constexpr int kSupportKinds = 6; // strut, earth anchor, raker, rock bolt, tie cable, soil nail

  // Every member at its initial value; side 0.
  CKsarSoilElasticAnalySis();
  // The same with the given side (a design section's default inputs take 1 and 0).
  explicit CKsarSoilElasticAnalySis(int nSide);
  CKsarSoilElasticAnalySis(const CKsarSoilElasticAnalySis& src);
  ~CKsarSoilElasticAnalySis() override = default;
  // Every member except the six loss-rate lists.
  CKsarSoilElasticAnalySis& operator=(const CKsarSoilElasticAnalySis& src);

  // 0  name, checks, side, index, embedment, depths, soil layers, load table, extra loads, values,
  //    support design values with bond stresses and bearing capacities, water and depth switches,
  //    loss rates
  // Loading reads into a fresh input and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // The load values, selectors and load text back to their initial values (selectors 0).
  void SetDefaultLoadTable();
  // Complete soil layers: the smallest count of names, N values, depths, both unit weights,
  // cohesions, friction angles, subgrade moduli, skin friction values and layer-change texts.
  INT_PTR GetSizeSoilLayer() const;
  // The EXCAV listing the side's results were last read from, as picked or run (a path; empty when
  // none was, or the pick was not read); a reopened project reads the results from it again.
  // Stored in m_strText34.
  const CString& GetExcavListing() const { return m_strText34; }
  void SetExcavListing(const CString& strPath) { m_strText34 = strPath; }

  CString m_strName;          // "%s-%d": design-section name and running number
  LONG m_nSide = 0;           // side of the analysis (0 or 1)
  LONG m_nIdxAnalysis = 0;    // running index among the site's analysed sides
  LONG m_nCheckEmbed = 0;     // 1: embedment safety factor of the last analysis >= 1.2
  CString m_strOK = "OK";
  CString m_strNG = "NG";
  double m_dEmbedLength = 0.0; // mm: embedment below the final excavation level ("근입장")
  LONG m_nValue8 = 0;
  CDoubleArray m_arrDepthSupport; // mm: depth of each support level below the ground, from the top
  CDoubleArray m_arrDepthDig;     // mm: depth of each excavation step (support depth + 500)
  double m_dDepthFinal = 0.0;     // mm: final excavation depth
  CStringArray m_arrSoilName;
  CDoubleArray m_arrN;
  CDoubleArray m_arrDepth;        // m
  CDoubleArray m_arrGammaT;       // wet unit weights
  CDoubleArray m_arrGammaSub;     // submerged unit weights
  CDoubleArray m_arrCohesion;
  CDoubleArray m_arrPhi;          // degrees
  CDoubleArray m_arrKs;           // subgrade reaction moduli
  CDoubleArray m_arrFriction;     // skin friction values
  CStringArray m_arrLayerChange;
  CDoubleArray m_arrBond;         // allowable bond stresses
  CDoubleArray m_arrBearing;      // ultimate bearing capacities
  double m_dLoad[kLoadValues];    // the load rows: pressures tonf/m² (the cells shown in the force unit),
                                  // positions, widths and depths m
  LONG m_nLoadSel[kLoadSelectors]; // surcharge kind, then building, back-fill and water switches
  CString m_strLoad;               // formula of the first surcharge row
  LONG m_nCountExtraLoad = 0;
  CDoubleArray m_arrExtraLoadPos;
  CDoubleArray m_arrExtraLoadValue;
  LONG m_nValue29 = -1;
  // EXCAV member pressure: [0], [1] top and bottom elevation; [2]-[5] active and passive pressures.
  double m_dValue30[kValues30] = {}; // m, then tonf/m²
  // [kind][0] computed value (largest absolute axial force per support), [kind][1] initial stress.
  CDoubleArray m_arrSupportValue[kSupportKinds][2];
  LONG m_nWaterDown = 0;           // "수위저하고려"
  double m_dWaterDown = 0.0;       // m, the lowering margin below the first excavation depth
  CString m_strText34;             // the EXCAV listing: GetExcavListing
  double m_dDepthRound = 0.0; // mm: final excavation depth cut to whole metres
  LONG m_nDepthRound = 0;
  double m_dGroundWater = 0.0; // m: ground-water elevation on the excavation side
  LONG m_nGroundWater = 0;
  LONG m_nValue39 = 0;
  CDoubleArray m_arrLossRate[kSupportKinds]; // "손실율(%)", one value per support of the kind

private:
  // The input's one list of stored items in stream order: visit gets the item of each of the
  // inputs (storing, loading and taking over a loaded input walk it).
  template <class Visit, class... Input> static void ForEachStoredItem(Visit&& visit, Input&... inputs);
};
