// Distance (10060): two points; the distance and its components go to the command log.
#pragma once

#include "Command/Actions/CmdActPicks.h"

class CCmdActDist : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickPoint(const CVector& pt) override;
};
