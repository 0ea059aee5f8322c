// CCmdEttText: a text the command generator places (kind 204): the text, its height (m), its
// position and the two directions of its baseline and its up side.
#pragma once

#include "VxEntityObj.h"

// The text's own rows of the object-information grid.
inline constexpr UINT kCmdEttTextPropText = 1100;
inline constexpr UINT kCmdEttTextPropHeight = 1101;

class CCmdEttText : public CVxEntityObj
{
public:
  CCmdEttText();
  ~CCmdEttText() override;

  CString GetRuntimeClassName() const override { return "CCmdEttText"; }
  VxEttKind GetEttKind() const override;
  CVector GetThemeColor() const override { return CVector(0.0, 0.0, 0.0); }

  void SetText(const CString& strText) { m_strText = strText; }
  const CString& GetText() const { return m_strText; }
  // A height that is not a positive finite number is refused (the height stays).
  void SetHeight(double dHeight);
  double GetHeight() const { return m_dHeight; }
  void SetPosition(const CVector& v) { m_vPos = v; }
  const CVector& GetPosition() const { return m_vPos; }
  // The baseline and up directions; a zero or non-finite direction is refused.
  void SetDirections(const CVector& vBase, const CVector& vUp);
  const CVector& GetBaseDirection() const { return m_vBase; }
  const CVector& GetUpDirection() const { return m_vUp; }

  // The glyph outlines of the installed source (TextOutlineSource.h) on the text's plane, each a
  // closed strip; without a source, or for a text without glyphs, the text's box (length by
  // character count, 0.8 height per character), so the text still shows and is picked where it stands.
  void GetRenderData(CVxRenderData& data) const override;
  // The text and its height (m, 3 decimals); an edited height that SetHeight refuses changes nothing.
  void AddOwnProperties(CXTPPropertyGridItem& category) override;
  BOOL ApplyOwnProperty(const CXTPPropertyGridItem& item) override;
  void CopyFrom(const CVxEntityObj& other) override;
  void Move(const CVector& v) override;
  // 0  text, height, position, baseline and up directions, then the entity's part
  void Serialize(CArchive& ar) override;

private:
  CString m_strText;
  double m_dHeight = 1.0;
  CVector m_vPos;
  CVector m_vBase = CVector(1.0, 0.0, 0.0);
  CVector m_vUp = CVector(0.0, 1.0, 0.0);
};
