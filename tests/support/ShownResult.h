#pragma once
#include "core/ErrorReporter.h"
#include "core/FileProblem.h"

namespace calorvue::test {

// What the window does with what a file reader gives back: the value goes to
// target, the reason to the message box. True when there was a value.
template <typename T> bool shown(FileResult<T> result, T &target, ErrorReporter &box)
{
    if (!result) {
        box.GUI_ShowMsgBoxError(result.error().boxText());
        return false;
    }
    target = std::move(*result);
    return true;
}

inline bool shown(const FileStatus &status, ErrorReporter &box)
{
    if (!status)
        box.GUI_ShowMsgBoxError(status.error().boxText());
    return status.ok();
}

} // namespace calorvue::test
