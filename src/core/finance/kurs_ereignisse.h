#pragma once
// The rows of the reached-prices window from the price-event rows of the last price check.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace kurs_ereignisse {

// Share name, depot account name, event ("Stop", "Verkauf", "Kauf"), limit and today's price
// each with a blank and the currency. A row whose share is unknown is left out.
std::vector<std::array<QString, 5>> zeilen(const QStringList& ereignisse);

} // namespace kurs_ereignisse
