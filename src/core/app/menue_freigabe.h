#pragma once
// Which of the 31 application menu items can be chosen, from the program's state flags and
// the change flags of the loaded years.
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace menue_freigabe {

// The 31 application items by name, in the order of the enabling table.
const std::vector<QString>& eintraege();

// The Enabled value of each application item in table order; nothing during a first start,
// when every item stays disabled.
std::optional<std::vector<std::pair<QString, bool>>> freigaben();

// There is something to save: a loaded year (any position) or its standing orders, or the settings.
bool speichern_ausstehend();

} // namespace menue_freigabe
