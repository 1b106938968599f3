#include "scl/ui/MessageBoxFormData.h"

namespace Zavez::scl
{

using hol::base::CStringUtf8;

CMessageBoxFormData::CMessageBoxFormData(int kind, const CStringUtf8& text, const CStringUtf8& caption,
                                         bool yesNo, const CStringUtf8& checkBoxText, bool checked,
                                         const CStringUtf8& firstButtonText,
                                         const CStringUtf8& secondButtonText)
    : m_kind(kind), m_text(text), m_caption(caption), m_yesNo(yesNo), m_checkBoxText(checkBoxText),
      m_checked(checked), m_firstButtonText(firstButtonText), m_secondButtonText(secondButtonText)
{
    if (!m_text.isEmpty() && m_text.findChar('\n') == m_text.c_str() + m_text.byteSize())
        m_text += '\n';
}

CMessageBoxFormData::~CMessageBoxFormData() = default;

} // namespace Zavez::scl
