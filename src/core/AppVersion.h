#pragma once
#include <QString>

namespace calorvue {

// "1.0" or, with the revision, "1.0.0".
QString AppVersionText(bool withRevision);
// The program's title as the windows show it: "Calorvue".
QString AppTitle();

} // namespace calorvue
