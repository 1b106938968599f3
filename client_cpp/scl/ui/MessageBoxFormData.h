#pragma once

// What a skinned message-box dialog shows and answers: kind, text, caption,
// buttons and check box. The dialog base's message-box dialog carries it
// beside its dialog base, and the forms read the check box state through it
// once the box has answered.

#include "scl/base/ImageMatrix.h"

#include "hol/base/StringUtf8.h"

namespace Zavez::scl
{

class CMessageBoxFormData
{
public:
    // A one-line text gets a line feed at its end, so that a skinned box
    // lays it out as the multi-line texts.
    CMessageBoxFormData(int kind, const hol::base::CStringUtf8& text, const hol::base::CStringUtf8& caption,
                        bool yesNo, const hol::base::CStringUtf8& checkBoxText, bool checked,
                        const hol::base::CStringUtf8& firstButtonText,
                        const hol::base::CStringUtf8& secondButtonText);
    virtual ~CMessageBoxFormData();

    virtual bool isChecked() const { return m_checked; }

    int m_kind = 1;
    hol::base::CStringUtf8 m_text;
    hol::base::CStringUtf8 m_caption;
    bool m_yesNo = false;
    // Empty: no check box.
    hol::base::CStringUtf8 m_checkBoxText;
    // Kept current while the player toggles the box.
    bool m_checked = false;
    // Empty keeps the default button texts.
    hol::base::CStringUtf8 m_firstButtonText;
    hol::base::CStringUtf8 m_secondButtonText;
    CImageMatrix m_icons;
};

} // namespace Zavez::scl
