#pragma once
#include <QString>

namespace calorvue {

// Asks the system not to suspend while a recording is open: a PC that goes
// to sleep mid-run loses the link and the run. The system's own way is behind
// this seam (the login manager over D-Bus on Linux); tests use a fake.
class SleepInhibitor
{
public:
    virtual ~SleepInhibitor() = default;
    // Takes hold; false with *error saying why when the system refused. A
    // system without the service at all (no system bus: a container, a
    // minimal install) gives false with *error left empty: there is nothing
    // to ask, and nothing worth a note. Holding twice is holding once.
    virtual bool inhibit(const QString &why, QString *error) = 0;
    // Lets go (nothing when not holding).
    virtual void release() = 0;
};

// The system's inhibitor: org.freedesktop.login1 Manager.Inhibit("sleep")
// on Linux, holding the file descriptor it returns until release();
// SetThreadExecutionState on Windows.
class SystemSleepInhibitor final : public SleepInhibitor
{
public:
    SystemSleepInhibitor();
    ~SystemSleepInhibitor() override;
    bool inhibit(const QString &why, QString *error) override;
    void release() override;

private:
    struct Impl;
    Impl *d;
};

} // namespace calorvue
