// CInputDefRockBolt (menu id 12067) and CInputDefSoilNail (12068): the rock bolt and soil nail type
// pages on the shared frame. The rock bolt page adds the length, effective diameter, unit weight
// (shown in the project's units, stored in tonf/m³), angle and spacing; the soil nail page the
// angle, checked on entry, and the spacing.
#pragma once

#include "MemberType/Anchor/NailTypePage.h"

class CKsarDBRockBolt;
class CKsarDBSoilNail;

class CInputDefRockBolt : public CNailTypePage
{
public:
  static constexpr UINT IDD = 13012;

  CInputDefRockBolt();

  void SetGridData() override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;

protected:
  LONG* GetCurrentPlateIndex() const override;

private:
  CKsarDBRockBolt* GetCurrentRecord() const;
};

class CInputDefSoilNail : public CNailTypePage
{
public:
  static constexpr UINT IDD = 14830;
  static constexpr const char* kAngleBelowZero = "각도는 0도 보다 작을 수 없습니다.";
  static constexpr const char* kAngleOutOfRange = "각도는 10도 보다 작거나 25도 보다 클 수 없습니다.";
  // The angle an out-of-range entry is reset to.
  static constexpr double kAngleReset = 15.0;

  CInputDefSoilNail();

  void SetGridData() override;
  void DrawInputSkedraView(BOOL bZoom = TRUE) override;
  // The message an angle (degrees) is refused with; null for an accepted angle.
  static const char* GetAngleRefusal(double dAngle);

protected:
  LONG* GetCurrentPlateIndex() const override;
  void ApplyCellRule(int nCol) override;

private:
  CKsarDBSoilNail* GetCurrentRecord() const;
};
