// CCmdEttSurface: a ground surface made by the command generator, a face of kind 129 (natural
// ground) or 130 (excavation ground).
#pragma once

#include "Command/CmdEttKinds.h"

#include "VxEttFace.h"

class CCmdEttSurface : public CVxEttFace
{
public:
  explicit CCmdEttSurface(VxEttKind kind = kCmdEttKindNaturalGround);
  ~CCmdEttSurface() override;

  CString GetRuntimeClassName() const override { return "CCmdEttSurface"; }
  VxEttKind GetEttKind() const override { return m_kind; }

  void CopyFrom(const CVxEntityObj& other) override;
  // 0  kind, then the face's part; a kind other than 129 or 130 is refused
  void Serialize(CArchive& ar) override;

private:
  VxEttKind m_kind;
};
