#pragma once
#include "core/MessageText.h"

#include <QString>

namespace calorvue {

// Reports an error the operator must acknowledge. The window shows it in its
// modal message box and returns when the box is closed; tests record the text.
class ErrorReporter
{
public:
    virtual ~ErrorReporter() = default;
    virtual void GUI_ShowMsgBoxError(const QString &sMsgTextError) = 0;
};

} // namespace calorvue
