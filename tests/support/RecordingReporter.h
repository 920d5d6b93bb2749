#pragma once
#include "core/ErrorReporter.h"

#include <QStringList>
#include <functional>

namespace calorvue::test {

// Keeps every text the code under test asked to show in the message box.
class RecordingReporter final : public ErrorReporter
{
public:
    void GUI_ShowMsgBoxError(const QString &text) override
    {
        texts << text;
        if (onShow)
            onShow(text);
    }
    QStringList texts;
    std::function<void(const QString &)> onShow; // runs "while the box is open"
};

} // namespace calorvue::test
