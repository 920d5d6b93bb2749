#pragma once
#include "core/MessageText.h"
#include "core/Result.h"

#include <QString>
#include <utility>

namespace calorvue {

// Why one of the program's files could not be read or written, as the
// operator is told it.
class FileProblem
{
public:
    enum class Kind {
        Refusal,      // the program refuses what the file holds (or that it is missing)
        SystemFailure // the file system failed: its own description
    };

    static FileProblem refusal(QString message) { return FileProblem(Kind::Refusal, std::move(message)); }
    static FileProblem systemFailure(QString description)
    {
        return FileProblem(Kind::SystemFailure, std::move(description));
    }

    Kind kind() const { return m_kind; }
    // The reason alone, without the message box's heading and line ends.
    const QString &reason() const { return m_reason; }
    // The message box's text, byte for byte: refusalText or systemFailureText.
    QString boxText() const
    {
        return m_kind == Kind::Refusal ? refusalText(m_reason) : systemFailureText(m_reason);
    }

    bool operator==(const FileProblem &) const = default;

private:
    FileProblem(Kind kind, QString reason) : m_kind(kind), m_reason(std::move(reason)) {}

    Kind m_kind;
    QString m_reason;
};

// A file read into a value, or why not.
template <typename T> using FileResult = Result<T, FileProblem>;
// A file read (or written) in place, or why not.
using FileStatus = Result<void, FileProblem>;

} // namespace calorvue
