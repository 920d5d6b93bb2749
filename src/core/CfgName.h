#pragma once
#include "core/Records.h"

#include <QCoreApplication>
#include <QString>

namespace calorvue {

// A configuration's name as people read it: "(nessuna)" is the name the
// parameter file, the recordings and the archive hold for no configuration,
// shown in the program's language; every other name is the file's own.
inline QString shownCfgName(const QString &name)
{
    return name == kNoCfgName ? QCoreApplication::translate("CfgName", "(nessuna)") : name;
}

} // namespace calorvue
